#include "staff/student_form.h"

#include "staff/rules.h"
#include "ui/clock.h"

namespace mp::staff {

using namespace ui;

namespace {

constexpr theme::TextStyle markerAtRest = theme::caption;
constexpr theme::TextStyle markerWanting{14, QFont::DemiBold, Ink::Red};

} // namespace

StudentForm::StudentForm(Context& context, const QString& name, const QString& heading, double cardHeight)
    : Screen(context, name, underBar, heading),
      card(new Panel(this, {}, {theme::margin, bodyTop, theme::contentWidth, cardHeight}))
{
    constexpr double left = theme::inset;
    schoolid = labelledBox(card, "schoolid", {left, 16}, 472, "School");
    schoolid->setLocked(true);
    schoolid->setColours(Ink::Rule, Ink::Desk);
    userid = addBox("userid", "User id", &StudentRecord::name, {520, 16}, 224, idCharacters, "useridshake");

    addBox("classname", "Class", &StudentRecord::classname, {left, 100}, 224, idCharacters, "classnameshake");
    addBox("yeargroup", "Year group", &StudentRecord::yeargroup, {272, 100}, 224, digitCharacters, "yeargroupshake");
    adminnumber = addBox("adminnumber", "Admission number", &StudentRecord::alteruserid, {520, 100}, 224, idCharacters,
                         "admissionshake");

    addBox("emailaddress", "E-mail address", &StudentRecord::email, {left, 184}, 472, emailCharacters);
    tier = addBox("tier", "Tier (F, H or I)", &StudentRecord::tier, {520, 184}, 224, "HIF");
    tier->setMaxLength(1);
    tier->setPrompt("I gives every skill");

    const double buttonsTop = cardHeight - theme::controlHeight - 20;
    cancelbutton =
        new Button(card, "cancelbutton", {492, buttonsTop, 120, theme::controlHeight}, "Cancel", Button::Secondary);
    cancelbutton->pressedByEscape();
    savebutton = new Button(card, "savebutton", {624, buttonsTop, 120, theme::controlHeight}, "Save");
    savebutton->ignoresSecondClick = true;
}

TextBox* StudentForm::addBox(const QString& name, const QString& caption, QString StudentRecord::*member, QPointF at,
                             double width, const QString& admitted, const QString& markerName)
{
    TextBox* box = labelledBox(card, name, at, width, caption, admitted);
    Label* marker = nullptr;
    if (!markerName.isEmpty())
        marker = new Label(card, markerName, {at.x() + width - 66, at.y(), 66, 24}, "required", markerAtRest,
                           Qt::AlignRight | Qt::AlignVCenter);
    fields.push_back({box, member, marker});
    return box;
}

void StudentForm::fill(const StudentRecord& student)
{
    schoolid->setText(context.session.school);
    for (const Field& field : fields) {
        field.box->setText(student.*field.member);
        if (field.marker)
            field.marker->setStyle(markerAtRest);
    }
}

void StudentForm::clear()
{
    fill({});
    schoolid->setText({});
    password->setText({});
}

bool StudentForm::insistOn(const TextBox* box)
{
    Label* marker = std::ranges::find(fields, box, &Field::box)->marker;
    if (!marker)
        return true;
    const bool wanting = box->text().isEmpty();
    marker->setStyle(wanting ? markerWanting : markerAtRest);
    if (wanting)
        marker->shake();
    return !wanting;
}

std::optional<StudentRecord> StudentForm::checkedRecord()
{
    StudentRecord student;
    bool complete = true;
    for (const Field& field : fields) {
        student.*field.member = field.box->text();
        complete = insistOn(field.box) && complete;
    }
    if (!complete)
        return std::nullopt;

    if (student.tier.isEmpty())
        tier->setText(student.tier = "I");
    student.yeargroup = cohortYear(student.yeargroup, context.clock.now().date());
    return student;
}

void StudentForm::veil()
{
    Overlays& overlays = context.overlays;
    overlays.block();
    overlays.show(overlays.fadedbackground);
    overlays.show(overlays.saving);
}

void StudentForm::unveil()
{
    Overlays& overlays = context.overlays;
    overlays.unblock();
    overlays.hide(overlays.fadedbackground, 0.5);
    overlays.hide(overlays.saving, 0.5);
}

} // namespace mp::staff
