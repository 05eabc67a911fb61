#pragma once

#include "ui/row.h"
#include "ui/scroll_pane.h"
#include "ui/text_box.h"
#include "window/app_test.h"

namespace mp::test {

// What the student's and the teacher's tests of gap analysis share.
class GapTest : public AppTest
{
protected:
    // Edexcel's papers for year 11: the school's own, and a shared one.
    const QString mock = "Year 11 autumn mock";
    const QString practice = "Practice paper, Foundation";
    const QString papers = "gapsheetselection.scrollPaneworm";
    const QString listScript = "QuenSgapdetail3secure.php";

    template <class Kind = ui::Item>
    static Kind* part(const ui::Item* row, const QString& name)
    {
        return dynamic_cast<Kind*>(partOf(row, name));
    }

    // The names of the row's buttons that answer.
    static QStringList buttonsOf(const ui::Item* row)
    {
        QStringList names;
        for (ui::Item* child : row->children())
            if (child->isVisible() && child->focusTarget())
                names.append(child->objectName());
        return names;
    }

    ui::Item* button(const QString& paper, const QString& name) { return part(user.row(papers, paper), name); }

    // The mark sheet's rows count from 1.
    ui::List* sheet() { return user.find<ui::List>("gapsheetcomplete.scrollPaneworm"); }
    ui::Row* question(int number) { return dynamic_cast<ui::Row*>(sheet()->showRow(number - 1)); }
    ui::TextBox* box(int number) { return part<ui::TextBox>(question(number), "datavalue"); }

    void enterMark(int number, const QString& mark)
    {
        // A click selects the mark to be typed over, but in a box that has the keyboard already, as the first has
        // when the sheet opens, it places the cursor, as in any desktop box.
        const QGraphicsItem* target = box(number)->focusTarget();
        const bool hadKeyboard = target && target->hasFocus();
        user.click(box(number));
        if (hadKeyboard)
            user.press(Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : mark)
            user.press(static_cast<Qt::Key>(character.toUpper().unicode()));
    }

    QString marks()
    {
        QStringList all;
        for (int number = 1; number <= sheet()->count(); ++number)
            all.append(box(number)->text());
        return all.join(' ');
    }

    // Which script the open page came from, whether the server gave it, and its bar; then closes it.
    void expectPage(const QString& script, const QString& bar = "closewebview2")
    {
        SCOPED_TRACE(script.toStdString());
        ASSERT_TRUE(isPageOpen());
        EXPECT_EQ(pageScript(), script);
        EXPECT_NE(pageText(), "(refused)");
        EXPECT_TRUE(user.sees(bar));
        closePage();
    }
};

} // namespace mp::test
