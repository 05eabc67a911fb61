#pragma once

#include "gap/gap_screen.h"

#include <QPointer>
#include <map>
#include <set>

class QFileDialog;

namespace mp::gap {

// `gapeditlist`: the school's own templates, to fetch as a file, replace from a file, or delete.
class TemplateList : public GapScreen
{
public:
    explicit TemplateList(Context& context);

    void loadeditablegapanalysissheets();
    void clear() override;

private:
    void setTemplates(GapTemplates listed, const QString& whenEmpty = {});
    ui::Item* makeRow(ui::Item* parent, const QRectF& area, const GapTemplateRow& paper);
    void gotogapeditcsv(const QString& id);
    void gotogapdeletetemplate(const QString& id);
    void gotogapeditupload(const QString& id);
    void onFileSelect(const QString& id, const QString& path);
    // A fault says what is wrong with a file that was never sent.
    void showOutcome(const QString& id, bool done, const QString& fault = {});

    GapTemplates templates;
    struct Outcome {
        bool done = false;
        QString fault;
    };
    std::map<QString, Outcome> outcomes; // by template: whether the last change to it was made, and if not, why
    std::set<QString> deleting;          // the templates whose delete is still out
    ui::List* list;
    QPointer<QFileDialog> chooser;
};

} // namespace mp::gap
