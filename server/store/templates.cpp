/*
 * Stores exam paper templates and the marks that students enter against them. A template is one
 * row in templates plus a row for each question in template_questions, joined again by
 * readTemplate; a student's marks are one JSON list in gap_marks. Marks are tied to questions by
 * position alone, so reordering the questions changes what stored marks refer to.
 */
#include "store/templates.h"

#include "wire/json.h"

namespace mp::server {
namespace {

Template readTemplate(Database& db, const QSqlRecord& row)
{
    Template paper{row.value("id").toInt(), row.value("school_id").toInt(), row.value("name").toString(),
                   row.value("year").toInt(), row.value("board").toInt()};
    // This runs one more query for each template read, so the cost of templatesFor grows with the
    // number of papers.
    for (const QSqlRecord& question :
         db.rows("SELECT number, objective, marks FROM template_questions WHERE template_id = ? ORDER BY position",
                 {paper.id}))
        paper.questions.append({question.value(0).toString(), question.value(1).toString(), question.value(2).toInt()});
    return paper;
}

} // namespace

std::optional<Template> templateById(Database& db, int id)
{
    const auto found = db.rows("SELECT * FROM templates WHERE id = ?", {id});
    return found.isEmpty() ? std::nullopt : std::optional(readTemplate(db, found.first()));
}

QList<Template> templatesFor(Database& db, int schoolId)
{
    QList<Template> papers;
    for (const QSqlRecord& row :
         db.rows("SELECT * FROM templates WHERE school_id = ? OR school_id IS NULL ORDER BY name, id", {schoolId}))
        papers.append(readTemplate(db, row));
    return papers;
}

int storeTemplate(Database& db, const Template& paper)
{
    // School 0 is stored as NULL, which templatesFor looks for and which toInt turns back into 0
    // on reading. The update leaves school_id out, so a changed schoolId in `paper` has no effect
    // on an existing template.
    int id = paper.id;
    if (id == 0)
        id = db.insert("INSERT INTO templates (school_id, name, year, board) VALUES (NULLIF(?, 0), ?, ?, ?)",
                       {paper.schoolId, paper.name, paper.year, paper.board});
    else
        db.run("UPDATE templates SET name = ?, year = ?, board = ? WHERE id = ?",
               {paper.name, paper.year, paper.board, id});

    // The questions are replaced as a whole: the old rows go first, then positions count again
    // from 0, so three questions get 0, 1 and 2.
    db.run("DELETE FROM template_questions WHERE template_id = ?", {id});
    int position = 0;
    for (const TemplateQuestion& question : paper.questions)
        db.run("INSERT INTO template_questions VALUES (?, ?, ?, ?, ?)",
               {id, position++, question.number, question.objective, question.marks});
    return id;
}

QList<int> marksOf(Database& db, int templateId, int userId)
{
    const QVariant stored =
        db.value("SELECT marks FROM gap_marks WHERE template_id = ? AND user_id = ?", {templateId, userId});
    QList<int> marks;
    // Text that does not parse as a list gives no marks. An entry that is not a whole number
    // becomes 0 instead of being skipped, so that later marks keep their positions.
    for (const QJsonValue mark : json::parseList(stored.toString()).value_or(QJsonArray()))
        marks.append(mark.toInt());
    return marks;
}

void setMarks(Database& db, int templateId, int userId, const QList<int>& marks)
{
    QJsonArray list;
    for (const int mark : marks)
        list.append(mark);
    db.run("INSERT OR REPLACE INTO gap_marks VALUES (?, ?, ?)", {templateId, userId, json::write(list)});
}

} // namespace mp::server
