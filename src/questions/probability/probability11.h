#pragma once

#include "maths/exact.h"
#include "questions/question_clip.h"

namespace mp {

// Two probabilities as decimals: a boy who prefers tennis, and at least two of three tins of soup being vegetable.
class probability11 : public QuestionClip
{
public:
    int number1 = 0; // percentage of the students who are girls
    int number2 = 0; // percentage of the girls who prefer tennis
    int number3 = 0; // percentage of the boys who prefer badminton
    int number4 = 0; // tins of tomato soup
    int number5 = 0; // tins of vegetable soup

    // Exactly: (100 - number1) / 100 x (100 - number3) / 100.
    Exact boyForTennis() const;
    // The orders with at least two vegetable tins, over every order of three tins.
    int atLeastTwoVegetableOrders() const;
    int allOrders() const;

private:
    void setupquestion() override;
};

} // namespace mp
