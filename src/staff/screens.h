#pragma once

#include "staff/add_student.h"
#include "staff/admin_control.h"
#include "staff/analysis_menu.h"
#include "staff/bulk_screen.h"
#include "staff/class_list_menu.h"
#include "staff/consultation.h"
#include "staff/group_lists.h"
#include "staff/homework_preview.h"
#include "staff/homework_students.h"
#include "staff/homework_tasks.h"
#include "staff/scoreboard.h"
#include "staff/student_editor.h"
#include "staff/student_list.h"
#include "staff/student_register.h"

namespace mp::staff {

// The family's screens, through which each reaches the next. They are owned by the canvas.
struct Screens {
    ClassListMenu* classlistmenu;
    AdminControl* admincontrolscreen;
    AddStudent* addastudentmenu;
    StudentList* editastudentmenu;
    StudentEditor* editasinglestudent;
    BulkScreen* bulkaddstudents;
    BulkScreen* bulkeditstudents;
    YearGroupList* yeargroupselect;
    ClassList* groupselect;  // its rows carry report buttons
    ClassList* groupselect2; // its rows are chosen whole
    AnalysisMenu* topicselection4;
    RegisterScreen* studentregisterselect;
    Consultation* consultationscreen;
    HomeworkStudents* homeworkset1;
    HomeworkTasks* homeworkset2;
    HomeworkPreview* nextpreviewquestion;
    StudentScoreboard* topicselection3;
    StaffScoreboard* textselection3b;
};

} // namespace mp::staff
