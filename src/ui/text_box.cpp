#include "ui/text_box.h"

#include "ui/paint.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>
#include <vector>

namespace mp::ui {
namespace {

QString filtered(const QString& typed, const QString& admitted)
{
    QString kept;
    for (const QChar character : typed)
        if (admitted.contains(character))
            kept += character;
        else if (admitted.contains(character.toUpper()))
            kept += character.toUpper();
    return kept;
}

// Each line needs a window of its own on the display, which is slow to make and to destroy, and a question shows
// dozens of boxes at once. So a box that goes hands its line back, emptied and as it was made, for the next.
std::vector<QLineEdit*> spareLines;

void freeSpareLines()
{
    for (QLineEdit* line : std::exchange(spareLines, {}))
        delete line;
}

constexpr std::size_t mostSpareLines = 64;

// A fresh line, or a spare one made the same.
QLineEdit* takeLine()
{
    if (spareLines.empty()) {
        auto* line = new QLineEdit;
        QPalette palette;
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Window, Qt::transparent);
        palette.setColor(QPalette::Text, theme::colour(Ink::Text));
        palette.setColor(QPalette::Highlight, theme::colour(Ink::Accent));
        palette.setColor(QPalette::HighlightedText, theme::colour(Ink::Paper));
        line->setPalette(palette);
        line->setFrame(false);
        line->setAttribute(Qt::WA_TranslucentBackground);
        line->setContextMenuPolicy(Qt::NoContextMenu);
        line->setMinimumSize(1, 1);
        return line;
    }
    QLineEdit* line = spareLines.back();
    spareLines.pop_back();
    return line;
}

// Setting the text also forgets what could be undone, so nothing typed in one box comes back in another.
void giveBack(QLineEdit* line)
{
    line->setEnabled(true);
    line->setEchoMode(QLineEdit::Normal);
    line->setMaxLength(32767);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setText({});
    // Widgets must go before the application does.
    [[maybe_unused]] static const bool freedAtExit = (qAddPostRoutine(freeSpareLines), true);
    if (spareLines.size() < mostSpareLines)
        spareLines.push_back(line);
    else
        delete line;
}

// The proxy of a box's line. The line would keep its own focus, unseen, after the box had lost the keyboard, and a
// screen put away with it would hand that focus on to whatever followed in the scene's own order, such as a menu
// button.
class LineProxy : public QGraphicsProxyWidget
{
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QGraphicsProxyWidget::focusOutEvent(event);
        if (QWidget* line = widget(); line && !hasFocus())
            line->clearFocus();
    }
    // The proxy hands the focus to a line that has none of its own only for Tab and Shift and Tab, so the line takes
    // it here for any other reason, as it is given.
    void focusInEvent(QFocusEvent* event) override
    {
        QGraphicsProxyWidget::focusInEvent(event);
        if (QWidget* line = widget(); line && hasFocus() && !line->hasFocus())
            line->setFocus(event->reason());
    }
};

} // namespace

TextBox::TextBox(Item* parent, const QString& name, const QRectF& area)
    : Item(parent, name, area), edit(takeLine()), proxy(new LineProxy(this))
{
    edit->setTextMargins(9, 0, 9, 0);
    edit->installEventFilter(this);
    proxy->setWidget(edit);
    edit->show();
    setTextSize(theme::body.size);
    setArea(area);

    connect(edit, &QLineEdit::textEdited, this, [this] {
        filterEdit();
        update();
        if (const Action handler = onEdit)
            handler();
    });
}

TextBox::~TextBox()
{
    edit->removeEventFilter(this);
    if (proxy->scene())
        return; // the proxy goes with the box, and takes the line with it
    edit->disconnect(this);
    edit->hide();
    proxy->setWidget(nullptr);
    delete proxy;
    giveBack(edit);
}

// Handing the line back touches the scene, which a box destroyed with its parent must not do. So a discarded box
// takes its proxy out of the scene now, and hands the line back when it is destroyed.
void TextBox::discarding()
{
    if (QGraphicsScene* scene = proxy->scene())
        scene->removeItem(proxy);
}

QString TextBox::text() const
{
    return edit->text();
}

void TextBox::setText(const QString& text)
{
    edit->setText(text);
    update();
}

void TextBox::admitOnly(const QString& characters)
{
    admitted = characters;
}

void TextBox::filterEdit()
{
    const QString typed = edit->text();
    if (admitted.isEmpty() || filtered(typed, admitted) == typed)
        return;
    const auto cursor = filtered(typed.left(edit->cursorPosition()), admitted).size();
    edit->setText(filtered(typed, admitted));
    edit->setCursorPosition(static_cast<int>(cursor));
}

void TextBox::setMaxLength(int characters)
{
    edit->setMaxLength(characters);
}

bool TextBox::isMasked() const
{
    return edit->echoMode() == QLineEdit::Password;
}

void TextBox::setMasked(bool on)
{
    edit->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextBox::setPrompt(const QString& text)
{
    promptText = text;
    update();
}

void TextBox::setLocked(bool on)
{
    locked = on;
    edit->deselect();
    proxy->setEnabled(!on);
    update();
}

void TextBox::setArea(const QRectF& area)
{
    setPos(area.topLeft());
    resize(area.size());
    proxy->setGeometry(rect());
}

void TextBox::setTextSize(int size)
{
    // The typeface would otherwise draw a typed "3x4" with a times sign, and "->" as an arrow.
    QFont font = theme::font(theme::TextStyle{size});
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    edit->setFont(font);
}

void TextBox::setCentred()
{
    edit->setAlignment(Qt::AlignCenter);
    edit->setTextMargins(2, 0, 2, 0);
}

void TextBox::setColours(Ink newEdge, Ink newFill)
{
    edge = newEdge;
    fill = newFill;
    update();
}

void TextBox::takeFocus()
{
    proxy->setFocus();
}

QGraphicsItem* TextBox::focusTarget()
{
    return locked ? nullptr : proxy;
}

void TextBox::draw(QPainter& painter)
{
    // The box keeps its own edge, which may say how it was marked; the keyboard shows by the one focus ring.
    const bool focused = proxy->hasFocus();
    drawRounded(painter, rect(), theme::controlRadius - 1, theme::colour(fill), edge, 1.2);
    if (focused)
        drawFocusRing(painter, rect(), theme::controlRadius - 1);
    if (!focused && text().isEmpty() && !promptText.isEmpty())
        drawText(painter, rect().adjusted(11, 0, -8, 0), promptText, theme::note);
}

bool TextBox::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A copy, since the handler may replace itself.
        if (const Action handler = enter ? onEnter : key->key() == Qt::Key_Down ? onDown : Action()) {
            if (!key->isAutoRepeat() || !enter)
                handler();
            return true;
        }
    }
    if (selectsOnFocus && event->type() == QEvent::FocusIn) {
        edit->selectAll();
        focusingClick = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
    }
    // The click that gave the focus has placed the cursor since.
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(focusingClick, false))
        edit->selectAll();
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
        if (const Action handler = event->type() == QEvent::FocusIn ? onFocusIn : onFocusOut)
            handler();
    }
    return false;
}

} // namespace mp::ui
