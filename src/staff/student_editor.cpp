#include "staff/screens.h"
#include "ui/clock.h"

namespace mp::staff {

using namespace ui;

StudentEditor::StudentEditor(Context& context, const Screens& screens)
    : StudentForm(context, "editasinglestudent", "Edit a student", 504), screens(screens)
{
    adminnumber->admitOnly(idCharacters + smallLetters);
    password = addBox("password", "Password", &StudentRecord::password, {theme::inset, 268}, 472, idCharacters,
                      "passwordshake");
    resetpassword = new Button(card, "resetpassword", {520, password->y(), 224, theme::controlHeight}, "Reset password",
                               Button::Secondary, [this] { selectresetpassword(); });
    addBox("currentscore", "Current points", &StudentRecord::currentscore, {theme::inset, 352}, 224, digitCharacters);
    addBox("totalscore", "All points", &StudentRecord::totalscore, {272, 352}, 224, digitCharacters);

    savebutton->arm([this] { saveeditastudentbuttonpress(); });
    cancelbutton->arm([this, &screens] {
        leaveRight();
        screens.editastudentmenu->comeBack();
    });
}

void StudentEditor::open(const StudentRecord& student)
{
    searcheditingstudent = student;
    subtitle->setText("The account of " + student.name);
    fill(student);
    showPassword();
    enter();
}

void StudentEditor::clear()
{
    StudentForm::clear();
    subtitle->setText({});
    searcheditingstudent = {};
    resetNotes.clear();
}

void StudentEditor::saveeditastudentbuttonpress()
{
    auto student = checkedRecord();
    if (!student)
        return;
    student->id = searcheditingstudent.id;
    const auto onLoginCompleteeditastudentmenu = [this] {
        if (!isShown())
            return;
        leaveRight();
        screens.editastudentmenu->searcheditnames();
    };
    calls().saveStudent(*student, saving<>(onLoginCompleteeditastudentmenu));
}

void StudentEditor::showPassword()
{
    const auto note = resetNotes.find(searcheditingstudent.id);
    const bool noted = note != resetNotes.end();
    password->setText(noted ? note->second : searcheditingstudent.password);
    password->setMasked(!noted);
    password->setLocked(noted);
    savebutton->setOffered(!noted);
    resetpassword->setVisible(searcheditingstudent.updated && !noted);
}

void StudentEditor::selectresetpassword()
{
    if (!insistOn(userid))
        return;
    const QString id = searcheditingstudent.id;
    resetNotes[id] = "...Generating new password...";
    showPassword();
    const auto done = [this, id](const QString& made) { onLoginCompleteresetstudentpassword(id, made); };
    const auto failed = [this, id] { onFinishloadererrorresetpassword(id); };
    calls().resetPassword(id, userid->text(), {done, failed, failed});
}

void StudentEditor::onLoginCompleteresetstudentpassword(const QString& id, const QString& made)
{
    resetNotes.erase(id);
    screens.editastudentmenu->passwordWasReset(id, made);
    if (id != searcheditingstudent.id)
        return;
    searcheditingstudent.password = made;
    searcheditingstudent.updated = false;
    showPassword();
    password->setMasked(false);
}

void StudentEditor::onFinishloadererrorresetpassword(const QString& id)
{
    resetNotes[id] = "Failed to create a new password";
    if (id == searcheditingstudent.id && isShown())
        showPassword();
    else
        context.overlays.flashAtOnce(context.overlays.connectionerror);

    const auto restoreresetbutton = [this, id] {
        if (resetNotes.erase(id) && id == searcheditingstudent.id)
            showPassword();
    };
    context.clock.after(2000, this, restoreresetbutton);
}

} // namespace mp::staff
