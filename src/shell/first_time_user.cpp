/*
 * Paints a guide to the menu, worded for one of two roles. The hints table gives each menu button
 * a text for students, a text for staff, or both, and drawing skips the rows that the current role
 * lacks. The item waits parked until it is told the role, and then it is put in place and faded
 * in.
 */
#include "shell/first_time_user.h"

#include "ui/paint.h"

namespace mp {

using namespace ui;

namespace {

// What each button of the menu is for. A null text means that the role has no such button.
struct Hint {
    const char* button;
    const char* student;
    const char* staff;
};

// Six rows have a student text and six have a staff text. The panel's height relies on this, so a
// seventh for either role would run out below its frame.
constexpr Hint hints[] = {
    {"Practise skills", "Choose a topic and some skills. Each answer is marked at once, and a cross opens the working.",
     "Try the questions of any skill, just as your students see them."},
    {"Challenges", "Do your homework, or take a grade challenge or a predicted paper.",
     "Set homework and see its results, or try a challenge."},
    {"Gap analysis", "Enter your marks for an exam paper, then practise what you missed.",
     "Enter exam marks question by question, and find each student's gaps."},
    {"Scoreboard", "See how your points compare with the rest of your year group.",
     "Follow each class's engagement and achievement."},
    {"Progress", "See your red, amber and green skills, take the daily challenge and plan your revision.", nullptr},
    {"Profile", "Change your password or your e-mail address.", nullptr},
    {"Class lists", nullptr, "Add and edit students, and print their passwords."},
    {"Class analysis", nullptr, "Open a class's reports, or hold a consultation with one student."},
};

} // namespace

FirstTimeUser::FirstTimeUser(Item* root) : Item(root, "firsttimeuser", root->rect())
{
    park();
}

void FirstTimeUser::welcome(bool staffmember)
{
    // Drawing reads the role, so it is set before the item comes into view.
    forStaff = staffmember;
    place(0, 0);
    setAlpha(0);
    animate({.alpha = 1, .easing = elastic(QEasingCurve::InElastic)});
}

void FirstTimeUser::draw(QPainter& painter)
{
    // Six rows of 84 make the panel 504 high, from 220 down to 724.
    constexpr double pitch = 84;
    drawText(painter, {20, 136, 760, 40}, "Welcome to Maths Practice", theme::title);
    drawText(painter, {20, 176, 760, 26}, "Choose from the menu above to begin.", theme::note);
    drawRounded(painter, {theme::margin, 220, theme::contentWidth, 6 * pitch}, theme::panelRadius,
                theme::colour(Ink::Paper), Ink::Rule);

    double y = 220;
    for (const Hint& hint : hints) {
        const char* words = forStaff ? hint.staff : hint.student;
        if (!words)
            continue;
        // The rule goes above each row but the first, whose top is the panel's own edge.
        if (y > 220)
            painter.fillRect(QRectF(40, y, 720, 1), theme::colour(Ink::Rule));
        drawText(painter, {40, y, 170, pitch}, hint.button, {18, QFont::Bold, Ink::Banner});
        drawText(painter, {220, y, 540, pitch}, words, theme::body);
        y += pitch;
    }
}

} // namespace mp
