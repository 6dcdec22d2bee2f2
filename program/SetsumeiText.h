#pragma once
// The explanatory note over the plane: its text, and its placing and showing.
#include <string>
#include <vector>

namespace pondrel {

// The explanatory note, line by line.
const std::vector<std::string>& SetsumeiLines();

// Placing the note: centred over the surface once, at creation.
void CentreNote();
void ShowNote();
void HideNote();

}  // namespace pondrel
