/*
 * Runs the form for a new student in two states. While the form is being filled in, Save and
 * Cancel are shown and the password box holds a note. Once the server has answered with the
 * password, the box shows it in large type and Create another returns to an empty form.
 */
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

const QString passwordNote = "The password will be automatically generated.";

AddStudent::AddStudent(Context& context, const Screens& screens)
    : StudentForm(context, "addastudentmenu", "Add a student", 420)
{
    subtitle->setText("The student signs in with the school id, this user id and the password.");
    password = labelledBox(card, "password", {theme::inset, 268}, 472, "Password");
    // The box only displays what the server made and is not for typing.
    password->setLocked(true);
    message = new Label(card, "message", {theme::inset, savebutton->y(), 500, theme::controlHeight},
                        "The student has been added. Please note the password.", {16, QFont::DemiBold, Ink::Green});
    createanotherbutton = new Button(card, "createanotherbutton", {564, savebutton->y(), 180, theme::controlHeight},
                                     "Create another", Button::Primary, [this] { addastudentbuttonpress(); });
    // It takes the save button's place, and would wipe the new password.
    createanotherbutton->ignoresSecondClick = true;
    savebutton->arm([this] { saveaddastudentbuttonpress(); });
    cancelbutton->arm([this, &screens] {
        leaveRight();
        screens.classlistmenu->standAlone();
    });
}

void AddStudent::addastudentbuttonpress()
{
    fill({});
    password->setText(passwordNote);
    showCreated(false);
    rise();
}

void AddStudent::saveaddastudentbuttonpress()
{
    const auto student = checkedRecord();
    // Without a complete record nothing is sent, and the form stays as it is.
    if (!student)
        return;
    // The note is taken away while the request runs. Success puts the new password there, and
    // failure brings the note back.
    password->setText({});
    const auto onLoginCompleteupdate = [this](const QString& made) {
        password->setText(made);
        showCreated(true);
    };
    calls().addStudent(*student, saving<QString>(onLoginCompleteupdate, [this] { password->setText(passwordNote); }));
}

void AddStudent::showCreated(bool created)
{
    // Both states are set in full from the one flag, so calling this twice with the same value
    // changes nothing.
    password->setColours(created ? Ink::Green : Ink::Rule, created ? Ink::GreenTint : Ink::Desk);
    password->setTextSize(created ? theme::heading.size : theme::body.size);
    message->setVisible(created);
    createanotherbutton->setVisible(created);
    cancelbutton->setVisible(!created);
    savebutton->setVisible(!created);
}

} // namespace mp::staff
