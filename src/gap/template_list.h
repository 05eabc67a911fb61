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
    void showOutcome(const QString& id, bool done);

    GapTemplates templates;
    std::map<QString, bool> outcomes; // by template: whether the last change to it was made
    std::set<QString> deleting;       // the templates whose delete is still out
    ui::List* list;
    QPointer<QFileDialog> chooser;
};

} // namespace mp::gap
