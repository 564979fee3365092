// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer codes of a Yes/No question: 6 is Yes; any other answer counts as No.

namespace vexlo {

constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

}  // namespace vexlo
