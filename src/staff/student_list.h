#pragma once

#include "staff/screen.h"
#include "ui/text_box.h"

namespace mp::staff {

// Every student of the school, narrowed by a search box, from which one is opened in the editor.
class StudentList : public ListScreen
{
public:
    StudentList(Context& context, const Screens& screens);

    // Puts the screen out of sight, empties the list and fetches it. The screen comes into view with the reply, so
    // that no row of the last list stands on show while the new one is awaited.
    void searcheditnames();
    void passwordWasReset(const QString& id, const QString& password);
    void clear() override;

private:
    void searcheditnames2();
    ui::Item* makeRow(ui::Item* parent, const QRectF& area, const StudentRecord& student);

    const Screens& screens;
    ui::TextBox* studentname;
    std::vector<StudentRecord> dataeditsearch;
};

} // namespace mp::staff
