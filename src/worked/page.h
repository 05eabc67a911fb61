#pragma once

#include "questions/question_clip.h"

namespace mp {

// A worked solution: a heading that names the method, the question's figure, steps that say why, and the answer.
class Page
{
public:
    explicit Page(std::string heading) : heading(std::move(heading)) {}

    // A figure, a table or a restated question, across the page and without a number.
    Page& show(Node content);
    // Why, and the working that follows from it. The words may be plain prose or a text() of the question's numbers.
    Page& step(Piece why, Node working = {});
    Page& answer(Node result, std::string label = "Answer");

    // Every text on show, in reading order.
    std::vector<NamedText> texts() const;
    // sheetWidth wide, without the heading, which the panel shows.
    Block layout(const Metrics& metrics) const;

    struct Line {
        Node why; // empty for content that is only shown
        Node working;
    };

    std::string heading;
    std::vector<Line> lines;
    Node result;
    std::string resultLabel;
};

inline Page page(std::string heading)
{
    return Page(std::move(heading));
}

// maths() under the name working1, working2 and so on.
template <class... Pieces>
Node working(int number, std::string_view format, const Pieces&... pieces)
{
    return maths(format, pieces...).named("working" + std::to_string(number));
}

using PageFill = std::function<Page(const QuestionClip&)>;
bool registerPage(int number, PageFill fill);

// A page takes its question by type, so a misspelt member does not compile.
template <class Question>
bool registerPage(int number, Page (*fill)(const Question&))
{
    return registerPage(number, PageFill([fill](const QuestionClip& question) {
                            return fill(dynamic_cast<const Question&>(question));
                        }));
}

#define REGISTER_PAGE(number, ...) static const bool page##number##Registered = registerPage(number, +__VA_ARGS__)

} // namespace mp
