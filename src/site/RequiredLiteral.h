// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The longest run of characters that every match of an ECMAScript regular expression must
// hold, read the way the standard library's std::regex reads the expression, so that text
// without the run can be passed over unsearched. No library offers this: the engines keep
// such a prefilter to themselves, and std::regex has none.
namespace RequiredLiteral {

// usable says which characters may stand in the run (those a search for the run's bytes
// finds wherever the expression would match them). Empty when no run can be proved required:
// an alternation at the top, every character optional, or a construct not understood.
std::wstring longestIn(const std::wstring &expression, const std::function<bool(wchar_t)> &usable);

// The run of usable characters every match starts with; empty when none can be proved.
std::wstring leadingIn(const std::wstring &expression, const std::function<bool(wchar_t)> &usable);

// The expression's first step, as its text, when that matches one character ("a", "\\d",
// "[a-z]", ".") and every match starts with it; empty otherwise.
std::wstring firstCharacterIn(const std::wstring &expression);

} // namespace RequiredLiteral
