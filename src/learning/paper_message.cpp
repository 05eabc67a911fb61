/*
 * Shows a message over the run a second after it is announced, sized to its text, and fades it out
 * when dismissed. The waiting text is kept apart from the label: announce stores it, and the timer
 * moves it into the panel unless it has been emptied meanwhile. Both the constructor and the end
 * of the fade go through removepreparationmessage, which leaves the panel hidden and blank.
 */
#include "learning/paper_message.h"

#include "learning/teaching_media.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/clock.h"

#include <QFontMetricsF>

namespace mp {

using namespace ui;

constexpr theme::TextStyle messageStyle{18};
constexpr QRectF messageRoom(32, 68, 496, 460);

PaperMessage::PaperMessage(Context& context, TeachingMedia& media)
    : Panel(context.root, "preparationscreen", {120, 0, 560, 0}, Ink::Tint, Ink::Accent), context(context), media(media)
{
    shadowed = true;
    new Label(this, {}, {32, 24, 496, 36}, "Before you start this paper", theme::heading);
    messagetoshow = new Label(this, "messagetoshow", messageRoom, {}, messageStyle, Qt::AlignLeft | Qt::AlignTop);
    loginbutton = new Button(this, "loginbutton", {398, 0, 130, theme::controlHeight}, "Close", Button::Primary,
                             [this] { removepreparationmessagebuttonpress(); });
    removepreparationmessage();
}

void PaperMessage::announce(const QString& message)
{
    // A second announcement within the second replaces the first. The earlier timer then shows the
    // newer text and the later timer finds nothing left.
    predictedpapermessagetoshow = message;
    context.clock.after(1000, this, [this] { showpredictedpapermessage(); });
}

void PaperMessage::showpredictedpapermessage()
{
    if (predictedpapermessagetoshow.isEmpty())
        return;
    messagetoshow->setText(std::exchange(predictedpapermessagetoshow, {}));
    fitToMessage();
    setEnabled(true);
    show();
    surface();
    media.keepOnTop();
    animate({.alpha = 1, .seconds = 1});
}

void PaperMessage::fitToMessage()
{
    // The height of the wrapped text is capped at that of messageRoom. Text 100 high puts the
    // button at 68 + 100 + 20 = 188, and the panel ends one inset below the button.
    const QRectF needed =
        QFontMetricsF(theme::font(messageStyle)).boundingRect(messageRoom, Qt::TextWordWrap, messagetoshow->text());
    messagetoshow->resize({messageRoom.width(), std::min(needed.height(), messageRoom.height())});
    loginbutton->setY(messageRoom.top() + messagetoshow->height() + 20);
    resize({width(), loginbutton->y() + loginbutton->height() + theme::inset});
    setY((theme::menuHeight + theme::footerTop - height()) / 2);
}

void PaperMessage::removepreparationmessagebuttonpress()
{
    // Disabled before the fade, so that a second press cannot start it again.
    setEnabled(false);
    animate({.alpha = 0, .seconds = 1, .done = [this] { removepreparationmessage(); }});
}

void PaperMessage::removepreparationmessage()
{
    // Callers may come in the middle of a fade, which would go on changing the alpha set below.
    stopAnimation();
    canvas().setModal(this, false);
    setAlpha(0);
    hide();
    messagetoshow->setText({});
}

} // namespace mp
