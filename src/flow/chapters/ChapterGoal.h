#pragma once

#include <string>

struct ChapterContrl;

/// A chapter's goal as the goal screen and the result screens word it.
std::string GoalOf(const ChapterContrl& chapter);
