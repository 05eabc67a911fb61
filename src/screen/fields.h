#pragma once

#include "ui/text_box.h"

namespace mp {

// What the boxes of the account forms admit.
inline const QString idCharacters = ui::capitalLetters + ui::digitCharacters;
inline const QString passwordCharacters = idCharacters + ui::smallLetters + "@~#!*%=-/";
inline const QString emailCharacters = idCharacters + ui::smallLetters + "@._-+'";

// A box of that width with its caption over it, 66 high in all. With no characters given it admits any.
ui::TextBox* labelledBox(ui::Item* parent, const QString& name, QPointF at, double width, const QString& caption,
                         const QString& admitted = {});

} // namespace mp
