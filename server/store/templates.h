#pragma once

#include "store/database.h"
#include "wire/exam_boards.h"

#include <optional>

namespace mp::server {

struct TemplateQuestion {
    QString number;
    QString objective; // plain text
    int marks = 0;
};

// The questions of one exam paper.
struct Template {
    static constexpr int mostQuestions = 64;

    int id = 0;
    int schoolId = 0; // 0 when all schools share it
    QString name;
    int year = 0;  // a school year
    int board = 0; // 1 to 5, as in examBoards
    QList<TemplateQuestion> questions;
};

std::optional<Template> templateById(Database& db, int id);
// The school's own templates and the shared ones, by name.
QList<Template> templatesFor(Database& db, int schoolId);
// Adds a template whose id is 0, and otherwise replaces it. Gives the id.
int storeTemplate(Database& db, const Template& paper);

// A student's marks by position; empty when none were entered. An edit of the template may have changed its length.
QList<int> marksOf(Database& db, int templateId, int userId);
void setMarks(Database& db, int templateId, int userId, const QList<int>& marks);

} // namespace mp::server
