/*
 * Tests seismic::ParseSingle, which yields a variant holding either a float or a ParseError, and
 * seismic::ReadNumber, whose failures carry a Refusal naming the control and quoting the label.
 * Accepted text may have surrounding whitespace, a sign, a bare leading or trailing point, an
 * exponent, and Persian or Arabic-Indic digits with the Arabic decimal separator. Refusals tell
 * apart empty input, text that is not a number, and values beyond float range.
 */
#include <gtest/gtest.h>

#include "seismic/outcome.h"
#include "seismic/parse.h"

using seismic::ParseError;
using seismic::ParseSingle;

TEST(Parse, AcceptsPlainAndPersianNumbers)
{
    // Values are compared exactly, so "0.1" must give the same float as the literal 0.1f, the
    // nearest float to the decimal.
    const std::pair<const char *, float> cases[] = {
        { "1", 1.0f },
        { "  20.5 ", 20.5f },
        { "-3", -3.0f },
        { "+0.25", 0.25f },
        { ".5", 0.5f },
        { "5.", 5.0f },
        { "1e2", 100.0f },
        { "0.1", 0.1f },
        { "۱۲٫۵", 12.5f },
        { "٣.٢٥", 3.25f },
        { "\t۰\n", 0.0f },
    };
    for (const auto &[text, value] : cases) {
        const auto parsed = ParseSingle(text);
        // The ASSERT ends the test before std::get, which would throw std::bad_variant_access on
        // the other alternative.
        ASSERT_TRUE(std::holds_alternative<float>(parsed)) << text;
        EXPECT_EQ(std::get<float>(parsed), value) << text;
    }
}

TEST(Parse, RefusesWithAReason)
{
    // Blank-only input counts as empty. Spellings of nan and infinity, hex and a decimal comma are
    // all NotANumber, as is a lone "\xd8", an incomplete UTF-8 sequence. "1e39" lies beyond the
    // float maximum of about 3.4e38 and is OutOfRange, not NotANumber.
    const std::pair<const char *, ParseError> cases[] = {
        { "", ParseError::Empty },
        { "   ", ParseError::Empty },
        { "abc", ParseError::NotANumber },
        { "1,5", ParseError::NotANumber },
        { "nan", ParseError::NotANumber },
        { "inf", ParseError::NotANumber },
        { "-inf", ParseError::NotANumber },
        { "0x10", ParseError::NotANumber },
        { "1 2", ParseError::NotANumber },
        { "--1", ParseError::NotANumber },
        { ".", ParseError::NotANumber },
        { "12m", ParseError::NotANumber },
        { "واحد", ParseError::NotANumber },
        { "\xd8", ParseError::NotANumber },
        { "1e39", ParseError::OutOfRange },
        { "-5e40", ParseError::OutOfRange },
    };
    for (const auto &[text, error] : cases) {
        const auto parsed = ParseSingle(text);
        ASSERT_TRUE(std::holds_alternative<ParseError>(parsed)) << text;
        EXPECT_EQ(std::get<ParseError>(parsed), error) << text;
    }
}

// A number written with a thousands separator is told to be typed without it, with the user's
// own number as the example; anything else that is no number is told to use a decimal point.
// Advising a decimal point for "1,250" would make the weight 1.25 t.
TEST(ReadNumber, SaysToLeaveOutAThousandsSeparator)
{
    // Each expected text need only occur in the message. Only groups of exactly three digits after
    // a Latin comma, the Arabic thousands sign or the Persian comma count as thousands. So
    // "1,2500" and ",250" get the decimal-point advice, while the example keeps the user's own
    // digits, Persian stays Persian, and a trailing " t" is dropped.
    const std::pair<const char *, const char *> cases[] = {
        { "1,250", "بدون جداکننده هزارگان بنويسيد (مانند 1250)" },
        { " 12,500.5 ", "بدون جداکننده هزارگان بنويسيد (مانند 12500.5)" },
        { "1,250,000", "(مانند 1250000)" },
        { "۱٬۲۵۰", "بدون جداکننده هزارگان بنويسيد (مانند ۱۲۵۰)" }, // the Arabic thousands sign
        { "1،250", "بدون جداکننده هزارگان" }, // the comma of a Persian keyboard
        { "1,250 t", "بدون جداکننده هزارگان بنويسيد (مانند 1250)" },
        { "1,5", "با نقطه اعشار (مانند 0.5)" }, // a decimal comma
        { "1,2500", "با نقطه اعشار (مانند 0.5)" },
        { ",250", "با نقطه اعشار (مانند 0.5)" },
        { "abc", "با نقطه اعشار (مانند 0.5)" },
    };
    for (const auto &[text, said] : cases) {
        // "Text2" is the control the refusal points to, and "W" is the label that the message must
        // quote inside « ».
        const auto read = seismic::ReadNumber(text, "Text2", "W");
        ASSERT_TRUE(std::holds_alternative<seismic::Refusal>(read)) << text;
        const seismic::Refusal &refusal = std::get<seismic::Refusal>(read);
        EXPECT_EQ(refusal.control, "Text2");
        EXPECT_NE(refusal.message.find("«W»"), std::string::npos) << refusal.message;
        EXPECT_NE(refusal.message.find(said), std::string::npos) << text << ": " << refusal.message;
    }
}
