#pragma once

#include "gap/gap_screen.h"

namespace mp::gap {

// `gapuploadlist`: the templates of one year group and board. Their bulk-upload buttons are not in use.
class BulkList : public GapScreen
{
public:
    BulkList(Context& context, ui::Action gofromgapuploadlisttoexamboards);

    void transitiontobulkuploadtemplate(int gapexamboardchoice, bool filterschool);
    void clear() override;

private:
    void refinegapuploadlisttemplatelist();

    GapTemplates datagapuploadtemplate;
    ui::TextBox* searchname;
    ui::List* list;
};

} // namespace mp::gap
