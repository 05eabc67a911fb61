#pragma once

#include "screen/fields.h"
#include "staff/screen.h"

namespace mp::staff {

// The boxes and the checks that adding a student and editing one have in common.
class StudentForm : public Screen
{
public:
    void clear() override;

protected:
    StudentForm(Context& context, const QString& name, const QString& heading, double cardHeight);

    // A box on the card that stands for that member of the record. One with a marker must not be left empty.
    ui::TextBox* addBox(const QString& name, const QString& caption, QString StudentRecord::*member, QPointF at,
                        double width, const QString& admitted, const QString& marker = {});
    void fill(const StudentRecord& student);
    // False, with a shake of its marker, when the box is required and empty.
    bool insistOn(const ui::TextBox* box);
    // The record to send; nothing while a required box is empty.
    std::optional<StudentRecord> checkedRecord();

    // Veils and blocks the window until the save has ended. A refusal shows `erroruploading`.
    template <class... Value>
    Outcome<Value...> saving(
        std::type_identity_t<std::function<void(Value...)>> done, ui::Action onFailure = [] {})
    {
        veil();
        return {[=, this](Value... value) {
                    unveil();
                    done(value...);
                },
                [this] {
                    unveil();
                    context.overlays.flashAtOnce(context.overlays.erroruploading);
                },
                [=, this] {
                    unveil();
                    context.overlays.onFinishloadererror();
                    onFailure();
                }};
    }

    ui::Panel* card;
    ui::TextBox* userid;
    ui::TextBox* password;
    ui::TextBox* adminnumber;
    ui::Button* cancelbutton;
    ui::Button* savebutton;

private:
    void veil();
    void unveil();

    struct Field {
        ui::TextBox* box;
        QString StudentRecord::*member;
        ui::Label* marker; // null where the box may be empty
    };
    std::vector<Field> fields;
    ui::TextBox* schoolid;
    ui::TextBox* tier;
};

} // namespace mp::staff
