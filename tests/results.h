// Reading a calculation's outcome in a test of the pure calculations: the texts its result writes
// by control, or the refusal.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "seismic/outcome.h"

using WrittenTexts = std::map<std::string, std::string>;

// Every text the result writes, by control; a refusal fails the test and writes nothing.
template <typename Result, typename Texts>
WrittenTexts Written(const seismic::Outcome<Result> &outcome, Texts texts)
{
    WrittenTexts written;
    if (const auto *refusal = std::get_if<seismic::Refusal>(&outcome)) {
        ADD_FAILURE() << "refused " << refusal->control << ": " << refusal->message;
        return written;
    }
    for (const seismic::ResultText &text : texts(std::get<Result>(outcome)))
        written[text.control] = text.text;
    return written;
}

// The controls in the order the result writes them, separated by blanks.
template <typename Result, typename Texts>
std::string WritingOrder(const seismic::Outcome<Result> &outcome, Texts texts)
{
    std::string order;
    if (const auto *result = std::get_if<Result>(&outcome))
        for (const seismic::ResultText &text : texts(*result))
            order += text.control + " ";
    return order;
}

// The refusal, or nothing (and a failure) when the calculation went through.
template <typename Result> const seismic::Refusal *Refused(const seismic::Outcome<Result> &outcome)
{
    const auto *refusal = std::get_if<seismic::Refusal>(&outcome);
    if (!refusal)
        ADD_FAILURE() << "not refused";
    return refusal;
}
