#pragma once

#include "questions/question_clip.h"

namespace mp {

// The base of the numberops questions, whose parts are numbered through all four of them.
class FourOperations : public QuestionClip
{
protected:
    explicit FourOperations(int firstPart) : number(firstPart) {}

    // Asks for the value of a bare sum, or a question in words.
    Part& workOut(const Node& sum, double answer)
    {
        return expect(ask(text("Work out:"), maths("{} = {}", sum.named(name("qu")), nextBox())), answer);
    }

    Part& askInWords(const Node& prompt, double answer)
    {
        return expect(ask(prompt.named(name("qu")), nextBox()).onOneLine(), answer);
    }

private:
    std::string name(const char* kind) const { return "U2fqu1" + (kind + std::to_string(number)); }
    Control nextBox() { return box(name("ansbox"), digitsPointAndMinus); }

    Part& expect(Part& part, double answer)
    {
        part.equals(answer).shows(Node(answer).named(name("ans")));
        ++number;
        return part;
    }

    int number; // of the next part
};

} // namespace mp
