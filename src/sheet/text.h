#pragma once

#include "sheet/node.h"

#include <initializer_list>

namespace mp {

// A value for a {} of text() or maths(). A number gives its number text; a string is read as if it stood in the format.
struct Piece {
    Piece(int number);
    Piece(double number);
    Piece(const char* source) : source(source) {}
    Piece(std::string_view source) : source(source) {}
    Piece(std::string source) : source(std::move(source)) {}
    Piece(Node node) : node(std::move(node)) {}

    std::string source;
    Node node;
};

enum class Voice { Prose, Maths };

// Throws std::invalid_argument when the pieces do not match the {} of the format.
Node typeset(Voice voice, std::string_view format, std::initializer_list<Piece> pieces);

// Prose, which wraps. In both text() and maths():
//   {}                 the next piece: a number, a string, or any node (a fraction, an answer box)
//   ^2  ^-1  ^(n + 1)  a power; also ^{} and ^n
//   $2x + y$           algebra: its letters are italic and it is never split across lines
//   *word*             bold
//   \$                 a dollar sign, written "\\$2.50" in a literal
//   3 x 4              a times sign, when the x stands between numbers (π and ½ too), brackets or pieces, before
//                      a Capitalised word, or opens the line before a number; elsewhere write ×
//   -                  a minus sign, except inside a word
//   \n                 a new line
template <class... Pieces>
Node text(std::string_view format, const Pieces&... pieces)
{
    return typeset(Voice::Prose, format, {Piece(pieces)...});
}

// A line of working. A letter on its own is an italic variable, so write units such as "5m" with text().
// When too long it breaks before an equals sign.
template <class... Pieces>
Node maths(std::string_view format, const Pieces&... pieces)
{
    return typeset(Voice::Maths, format, {Piece(pieces)...});
}

// Characters exactly as given, in the setting's font.
Block layoutRun(std::string characters, const Setting& setting);

// What a student types, character for character and with no markup read, such as the ^ of a power: a piece of text().
Node typed(std::string characters);

} // namespace mp
