#include <gtest/gtest.h>

#include "seismic/parse.h"

using seismic::ParseError;
using seismic::ParseSingle;

TEST(Parse, AcceptsPlainAndPersianNumbers)
{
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
        ASSERT_TRUE(std::holds_alternative<float>(parsed)) << text;
        EXPECT_EQ(std::get<float>(parsed), value) << text;
    }
}

TEST(Parse, RefusesWithAReason)
{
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
