#pragma once
// The explanatory note over the plane: its text, and its placing and showing.
#include <QStringList>

namespace pondrel {

// The explanatory note, line by line.
const QStringList& SetsumeiLines();

// Placing the note: centred over the surface once, at creation.
void CentreNote();
void ShowNote();
void HideNote();

}  // namespace pondrel
