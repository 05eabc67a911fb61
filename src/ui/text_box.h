#pragma once

#include "ui/item.h"

class QGraphicsProxyWidget;
class QLineEdit;

namespace mp::ui {

// Sets of characters for TextBox::admitOnly.
inline const QString digitCharacters = "0123456789";
inline const QString capitalLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline const QString smallLetters = "abcdefghijklmnopqrstuvwxyz";

// A line to type in, which selects, copies and pastes as any desktop box does.
class TextBox : public Item
{
public:
    TextBox(Item* parent, const QString& name, const QRectF& area);
    ~TextBox() override;

    QString text() const override;
    // Text set by the program is not filtered and does not count as an edit.
    void setText(const QString& text);

    // Drops every other character, typed or pasted. A small letter enters as its capital where only that is admitted.
    void admitOnly(const QString& admitted);
    void setMaxLength(int characters);
    void setMasked(bool on);
    bool isMasked() const;
    // Shown while the box is empty and does not have the focus.
    void setPrompt(const QString& text);
    QString prompt() const { return promptText; }
    // A locked box takes neither pointer nor keyboard.
    void setLocked(bool on);
    bool isLocked() const { return locked; }
    void setArea(const QRectF& area);
    void setTextSize(int size);
    void setCentred();
    void setColours(Ink edge, Ink fill = Ink::Paper);
    void takeFocus();

    // For a box whose text is typed over rather than corrected.
    bool selectsOnFocus = false;

    Action onEdit;
    Action onFocusIn;
    Action onFocusOut;
    // Return or Enter, which the box then keeps to itself.
    Action onEnter;
    // The Down arrow, kept so too: for a box over a list, such as a search over what it finds.
    Action onDown;

    QGraphicsItem* focusTarget() override;

private:
    void discarding() override;
    void draw(QPainter& painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void filterEdit();

    QLineEdit* edit;
    QGraphicsProxyWidget* proxy;
    QString admitted;
    QString promptText;
    Ink edge = Ink::Outline;
    Ink fill = Ink::Paper;
    bool locked = false;
    bool focusingClick = false;
};

} // namespace mp::ui
