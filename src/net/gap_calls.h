#pragma once

#include "net/server.h"
#include "session/session.h"

namespace mp {

// A paper in a list.
struct GapTemplateRow {
    QString name;
    QString id;
};
using GapTemplates = std::vector<GapTemplateRow>;

struct GapQuestion {
    QString questionno;
    QString skill;     // the objective as it was received
    QString objective; // and as it is shown
    QString mark;      // the maximum
    QString result;    // the student's mark; "0" when there is none
};

// A paper with one student's marks. It has at least one question.
struct GapSheet {
    QString gaptitle;
    std::vector<GapQuestion> gapanalysis;
};

// Whose sheet it is. A student's own names no student.
struct SheetOwner {
    QString gapid;
    QString chosenid;
    QString chosenname;
};

// A template as an edited file gives it. The last three are whole lines of the file, labels included.
struct EditedTemplate {
    QString gapname;
    QString gapyeargroup;
    int gapexamboard = 0;
    QString gapid;
    QString questionnumbers;
    QString questionobjectives;
    QString questionmarks;

    bool operator==(const EditedTemplate&) const = default;
};

// The calls of gap analysis. None has a failure handler yet.
namespace gapcalls {

// A save carries this many marks, whatever the paper's length.
inline constexpr int markFields = 64;

template <class Reply>
using Handler = std::function<void(Reply)>;

ServerCall paperList(const Session& session, int examboard, bool filterschool, Handler<GapTemplates> handler);
ServerCall paperQuestions(const Session& session, Handler<QuestionKeys> handler);
ServerCall markSheet(const Session& session, const SheetOwner& owner, Handler<GapSheet> handler);
ServerCall editableTemplates(const Session& session, Handler<GapTemplates> handler);

// Each of these tells its handler whether the server did it.
ServerCall saveMarks(const Session& session, const SheetOwner& owner, const GapSheet& sheet, Handler<bool> handler);
ServerCall setPaperAsHomework(const Session& session, Handler<bool> handler);
ServerCall deleteTemplate(const Session& session, const QString& gapid, Handler<bool> handler);
ServerCall replaceTemplate(const Session& session, const EditedTemplate& edited, Handler<bool> handler);

} // namespace gapcalls
} // namespace mp
