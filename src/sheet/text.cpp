#include "sheet/text.h"

#include "maths/number_text.h"
#include "sheet/notation.h"

#include <algorithm>
#include <stdexcept>

namespace mp {
namespace {

// Stands in the source for a piece that is a node.
constexpr char nodeMark = '\x01';

struct Atom {
    enum class Kind { Characters, Nested, Space, NewLine };
    Kind kind;
    std::string characters;
    bool variable = false;
    bool bold = false;
    Node node;
    bool glued = false; // a space that the line never breaks at
    bool held = false;  // a space inside an equation, which breaks only when the equation is wider than the line
};

// Units that stand after a number, which the line never leaves alone at the start of the next.
constexpr std::string_view units[] = {
    "mm",   "cm",  "m",  "km", "mg", "g", "kg",    "ml",    "l",       "litres",  "litre", "s",     "h",     "mph",
    "km/h", "m/s", "°C", "°",  "%",  "p", "pence", "hours", "minutes", "seconds", "days",  "years", "weeks", "tonnes"};

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The spaces of prose that lie inside an equation, such as "10 - 0 = 10" or "360 ÷ 120 = 3": numbers, letters and
// pieces joined by signs, with a sign of equality among them. A line that broke there would split the equation.
std::vector<bool> equationSpaces(std::string_view source)
{
    struct Token {
        std::string_view text;
        std::size_t spaceAfter; // npos at the end of a line
    };
    std::vector<std::vector<Token>> lines(1);
    for (std::size_t at = 0; at < source.size();) {
        if (source[at] == ' ') {
            ++at;
            continue;
        }
        if (source[at] == '\n') {
            lines.emplace_back();
            ++at;
            continue;
        }
        const std::size_t start = at;
        bool inAlgebra = false;
        while (at < source.size() && (inAlgebra || (source[at] != ' ' && source[at] != '\n'))) {
            if (source[at] == '$' && (at == 0 || source[at - 1] != '\\'))
                inAlgebra = !inAlgebra;
            ++at;
        }
        lines.back().push_back(
            {source.substr(start, at - start), at < source.size() && source[at] == ' ' ? at : std::string_view::npos});
    }

    constexpr std::string_view equalities[] = {"=", "≈", "<", ">", "≤", "≥"};
    constexpr std::string_view operations[] = {"+", "-", "−", "×", "÷", "x", "±"};
    const auto isEquality = [&](std::string_view t) {
        return std::ranges::find(equalities, t) != std::end(equalities);
    };
    const auto isSign = [&](std::string_view t) {
        return isEquality(t) || std::ranges::find(operations, t) != std::end(operations);
    };
    // A number, a letter or a piece, perhaps in brackets or after a sign or £; with the punctuation that ends a clause.
    const auto isValue = [](std::string_view t) {
        while (!t.empty() && (t.back() == ')' || t.back() == '.' || t.back() == ',' || t.back() == ';' ||
                              t.back() == ':' || t.back() == '?' || t.back() == '!'))
            t.remove_suffix(1);
        while (!t.empty() && (t.front() == '(' || t.front() == '-'))
            t.remove_prefix(1);
        for (std::string_view prefix : {"£", "\\$", "−"})
            if (t.starts_with(prefix))
                t.remove_prefix(prefix.size());
        if (t.empty())
            return false;
        return isDigit(t.front()) || t.front() == nodeMark || t.front() == '$' || t.starts_with("π") ||
               (t.size() == 1 && isLetter(t.front()));
    };
    const auto endsClause = [](std::string_view t) {
        return t.ends_with('.') || t.ends_with(',') || t.ends_with(';') || t.ends_with(':') || t.ends_with('?') ||
               t.ends_with('!');
    };

    std::vector<bool> held(source.size(), false);
    for (const std::vector<Token>& tokens : lines) {
        std::size_t first = 0;
        while (first < tokens.size()) {
            if (!isValue(tokens[first].text)) {
                ++first;
                continue;
            }
            // The longest run from here of a value, then a sign and a value again and again.
            std::size_t last = first;
            bool equality = false;
            while (!endsClause(tokens[last].text) && last + 2 < tokens.size() && isSign(tokens[last + 1].text) &&
                   isValue(tokens[last + 2].text)) {
                equality |= isEquality(tokens[last + 1].text);
                last += 2;
            }
            if (equality)
                for (std::size_t i = first; i < last; ++i)
                    held[tokens[i].spaceAfter] = true;
            first = last + 1;
        }
    }
    return held;
}

// Turns marked-up source into atoms.
class Parser
{
public:
    Parser(Voice voice, std::string_view source, const std::vector<Node>& nodes)
        : voice(voice), source(source), nodes(nodes),
          inEquation(voice == Voice::Prose ? equationSpaces(source) : std::vector<bool>(source.size()))
    {
    }

    std::vector<Atom> parse()
    {
        while (position < source.size())
            readNext();
        return std::move(atoms);
    }

private:
    char peek(int offset) const
    {
        const std::size_t index = position + offset;
        return index < source.size() ? source[index] : '\0';
    }

    bool isTimesSign() const
    {
        if (position == 0)
            return peek(1) == ' ' && isDigit(peek(2));
        if (peek(-1) != ' ' || peek(1) != ' ')
            return false;
        int back = -2;
        while (peek(back) == ' ')
            --back;
        int ahead = 2;
        while (peek(ahead) == ' ')
            ++ahead;
        const char before = peek(back);
        const char after = peek(ahead) == '-' ? peek(ahead + 1) : peek(ahead);
        const std::string_view left = source.substr(0, position + back + 1);
        const bool endsValue = isDigit(before) || before == ')' || before == '%' || before == '?' ||
                               before == nodeMark || left.ends_with("π") || left.ends_with("½");
        const bool startsName = after >= 'A' && after <= 'Z' && isLetter(peek(ahead + 1));
        return endsValue && (isDigit(after) || after == '(' || after == nodeMark || startsName ||
                             source.substr(position + ahead).starts_with("π"));
    }

    bool isHyphen() const
    {
        return (isLetter(peek(-1)) || isDigit(peek(-1))) && isLetter(peek(1)) && isLetter(peek(2));
    }

    // A space after the comma of a coordinate pair such as (2, 12) or (x, y): one token either side of each comma.
    bool isInPair() const
    {
        if (peek(-1) != ',')
            return false;
        const std::size_t open = source.rfind('(', position);
        const std::size_t close = source.find(')', position);
        if (open == std::string_view::npos || close == std::string_view::npos || close - open > 32 ||
            source.substr(open, position - open).find(')') != std::string_view::npos)
            return false;
        for (std::size_t i = open + 1; i < close; ++i)
            if (source[i] == ' ' && source[i - 1] != ',')
                return false;
        return true;
    }

    // A space between a number and its unit, as in 12 cm.
    bool isBeforeUnit() const
    {
        if (!isDigit(peek(-1)))
            return false;
        const std::string_view rest = source.substr(position + 1);
        return std::ranges::any_of(units, [&](std::string_view unit) {
            return rest.starts_with(unit) && (rest.size() == unit.size() || !isLetter(rest[unit.size()]));
        });
    }

    bool isVariable() const
    {
        const bool alone = !isLetter(peek(-1)) && !isLetter(peek(1)) && !(peek(-1) == '\'' && isLetter(peek(-2)));
        return inAlgebra || (voice == Voice::Maths && alone);
    }

    void add(std::string_view characters, bool variable, std::size_t consumed = 1)
    {
        const bool continues = !atoms.empty() && atoms.back().kind == Atom::Kind::Characters &&
                               atoms.back().variable == variable && atoms.back().bold == inBold;
        if (!continues)
            atoms.push_back({Atom::Kind::Characters, {}, variable, inBold});
        atoms.back().characters += characters;
        position += consumed;
    }

    void addNested(Node node) { atoms.push_back({Atom::Kind::Nested, {}, false, inBold, std::move(node)}); }

    void readPower()
    {
        const std::size_t start = ++position;
        if (peek(0) == nodeMark) {
            ++position;
            return addNested(raised(nodes[nextNode++]));
        }
        if (peek(0) == '(') {
            position = std::min(source.find(')', start), source.size()) + 1;
            return addNested(raised(std::string(source.substr(start + 1, position - start - 2))));
        }
        position += peek(0) == '-';
        if (isLetter(peek(0)))
            ++position;
        else
            while (isDigit(peek(0)) || (peek(0) == '.' && isDigit(peek(1))))
                ++position;
        addNested(raised(std::string(source.substr(start, position - start))));
    }

    void readNext()
    {
        const char c = peek(0);
        const std::string_view rest = source.substr(position);
        if (c == ' ' && peek(-1) == ' ') { // a run of spaces is set as one
            ++position;
            return;
        }
        if (c == '^')
            return readPower();
        if (c == 'x' && isTimesSign())
            return add("×", false);
        if (c == '-')
            return add(isHyphen() ? "-" : "−", false);
        if (rest.starts_with("π") || rest.starts_with("θ"))
            return add(rest.substr(0, 2), true, 2);

        if (c == '\\' && peek(1) == '$')
            return add("$", false, 2);
        if (c == '$')
            inAlgebra = !inAlgebra;
        else if (c == '*')
            inBold = !inBold;
        else if (c == nodeMark)
            addNested(nodes[nextNode++]);
        else if (c == '\n')
            atoms.push_back({Atom::Kind::NewLine});
        else if (c == ' ' && !inAlgebra)
            atoms.push_back(
                {.kind = Atom::Kind::Space, .glued = isInPair() || isBeforeUnit(), .held = inEquation[position]});
        else
            return add(rest.substr(0, 1), isLetter(c) && isVariable());
        ++position;
    }

    Voice voice;
    std::string_view source;
    const std::vector<Node>& nodes;
    const std::vector<bool> inEquation;
    std::vector<Atom> atoms;
    std::size_t position = 0;
    std::size_t nextNode = 0;
    bool inAlgebra = false;
    bool inBold = false;
};

struct Word {
    Block block;
    double spaceBefore = 0;
    bool startsLine = false;
    bool isEquals = false;
    bool held = false; // to the word before, within an equation
};

std::vector<Word> layoutWords(const std::vector<Atom>& atoms, const Setting& setting)
{
    const double space = setting.metrics.width(" ", setting.font);
    std::vector<Word> words(1);
    for (const Atom& atom : atoms) {
        Setting own = atom.bold ? setting.emboldened() : setting;
        own.font.variable = atom.variable;
        switch (atom.kind) {
        case Atom::Kind::Space:
            if (atom.glued)
                words.back().block.width += space;
            else
                words.push_back({{}, space, words.back().block.wrapped, false, atom.held});
            break;
        case Atom::Kind::NewLine: words.push_back({{}, 0, true}); break;
        case Atom::Kind::Nested: {
            // A text that wraps inside this one keeps its lines to itself, or the two would read out of order.
            Block nested = atom.node.layout(own);
            words.back().block.wrapped |= nested.wrapped;
            words.back().startsLine |= nested.wrapped && words.size() > 1;
            words.back().block.append(std::move(nested));
            break;
        }
        case Atom::Kind::Characters:
            words.back().isEquals = atom.characters == "=";
            words.back().block.append(layoutRun(atom.characters, own));
            break;
        }
    }
    return words;
}

// The width from an equals sign up to the next one.
double sideWidth(const std::vector<Word>& words, std::size_t first)
{
    double width = words[first].block.width;
    for (std::size_t i = first + 1; i < words.size() && !words[i].isEquals && !words[i].startsLine; ++i)
        width += words[i].spaceBefore + words[i].block.width;
    return width;
}

Block layoutLines(Voice voice, const std::vector<Atom>& atoms, const Setting& setting)
{
    std::vector<Word> words = layoutWords(atoms, setting);
    // The width of the equation from each word to its end, so that the line breaks before an equation rather than
    // inside it. One wider than a whole line breaks as words do.
    std::vector<double> equationWidth(words.size(), 0);
    for (std::size_t i = words.size(); i-- > 0;) {
        const bool continues = i + 1 < words.size() && words[i + 1].held && !words[i + 1].startsLine;
        equationWidth[i] = words[i].block.width + (continues ? words[i + 1].spaceBefore + equationWidth[i + 1] : 0);
    }
    std::vector<std::size_t> equationStart(words.size(), 0);
    for (std::size_t i = 1; i < words.size(); ++i)
        equationStart[i] = words[i].held && !words[i].startsLine ? equationStart[i - 1] : i;
    const auto fits = [&](std::size_t i) { return equationWidth[equationStart[i]] <= setting.width + 0.01; };
    std::vector<Block> lines(1);
    std::size_t wordsOnLine = 0;
    bool heldToEquals = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word& word = words[i];
        // A name alone before its equals sign, as in D = ( , ) or y = 3x, stays with the sign and what follows it:
        // a line that broke there would leave the name standing by itself.
        const bool holdsName = voice == Voice::Maths && word.isEquals && wordsOnLine == 1;
        const bool insideEquation = equationStart[i] != i && fits(i);
        const double needed = voice == Voice::Maths && word.isEquals ? sideWidth(words, i)
                              : fits(i)                              ? equationWidth[i]
                                                                     : word.block.width;
        const bool overflows = i > 0 && !holdsName && !heldToEquals && !insideEquation &&
                               lines.back().width + word.spaceBefore + needed > setting.width + 0.01;
        heldToEquals = holdsName;
        if (word.startsLine || overflows) {
            lines.emplace_back();
            word.spaceBefore = 0;
            wordsOnLine = 0;
        }
        lines.back().append(std::move(word.block), word.spaceBefore);
        ++wordsOnLine;
    }

    const double leading = voice == Voice::Maths ? 5 : 2;
    Block all = std::move(lines.front());
    all.wrapped = lines.size() > 1;
    for (std::size_t i = 1; i < lines.size(); ++i)
        all.place(std::move(lines[i]), {0, all.height + leading});
    return all;
}

} // namespace

Piece::Piece(int number) : source(std::to_string(number)) {}
Piece::Piece(double number) : source(numberText(number)) {}

Node typeset(Voice voice, std::string_view format, std::initializer_list<Piece> pieces)
{
    std::string source;
    std::string flat;
    std::vector<Node> nodes;
    std::string_view rest = format;
    for (const Piece& piece : pieces) {
        const std::size_t gap = rest.find("{}");
        if (gap == std::string_view::npos)
            throw std::invalid_argument("too many pieces for: " + std::string(format));
        source.append(rest.substr(0, gap)).append(piece.node ? std::string(1, nodeMark) : piece.source);
        flat.append(rest.substr(0, gap)).append(piece.node ? piece.node.flat() : piece.source);
        if (piece.node)
            nodes.push_back(piece.node);
        rest.remove_prefix(gap + 2);
    }
    if (rest.find("{}") != std::string_view::npos)
        throw std::invalid_argument("too few pieces for: " + std::string(format));
    source += rest;
    flat += rest;
    // Markup leaves the flat text, but a dollar sign written \$ stays as the sign.
    std::string plain;
    for (std::size_t i = 0; i < flat.size(); ++i)
        if (flat[i] == '\\' && i + 1 < flat.size() && flat[i + 1] == '$')
            plain += flat[++i];
        else if (flat[i] != '$' && flat[i] != '*')
            plain += flat[i];
    flat = std::move(plain);

    // Parsing waits for layout, since the sweep sets up far more questions than it draws.
    return Node::inLine(std::move(flat), nodes, [voice, source = std::move(source), nodes](const Setting& setting) {
        return layoutLines(voice, Parser(voice, source, nodes).parse(), setting);
    });
}

Block layoutRun(std::string characters, const Setting& setting)
{
    const double size = setting.font.size;
    // An italic letter leans into its neighbours unless it is given a little room.
    const double bearing = setting.font.variable ? 0.06 * size : 0;
    const double width = setting.metrics.width(characters, setting.font);
    Block block{width + 2 * bearing, 1.2 * size, 0.95 * size};
    block.runs.push_back({{bearing, block.baseline}, width, std::move(characters), setting.font, setting.ink});
    return block;
}

Node typed(std::string characters)
{
    return Node::inLine(characters, {},
                        [characters](const Setting& setting) { return layoutRun(characters, setting.emboldened()); });
}

} // namespace mp
