#include "learning/paper_message.h"

#include "screen/report_pages.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/clock.h"

namespace mp
{

using namespace ui;

PaperMessage::PaperMessage(Context& context)
    : Panel(context.root, "preparationscreen", {120, 220, 560, 330}, Ink::Tint, Ink::Accent), context(context)
{
    shadowed = true;
    new Label(this, {}, {32, 24, 496, 36}, "Before you start this paper", theme::heading);
    messagetoshow = new Label(this, "messagetoshow", {32, 68, 496, 186}, {}, {18}, Qt::AlignLeft | Qt::AlignTop);
    new Button(this, "loginbutton", {398, 266, 130, theme::controlHeight}, "Close", Button::Primary,
               [this] { removepreparationmessagebuttonpress(); });
    removepreparationmessage();
}

void PaperMessage::announce(const QString& message)
{
    predictedpapermessagetoshow = message;
    context.clock.after(1000, this, [this] { showpredictedpapermessage(); });
}

void PaperMessage::showpredictedpapermessage()
{
    if (predictedpapermessagetoshow.isEmpty())
        return;
    messagetoshow->setText(std::exchange(predictedpapermessagetoshow, {}));
    setEnabled(true);
    show();
    surface();
    context.reports->keepOnTop();
    animate({.alpha = 1, .seconds = 1});
}

void PaperMessage::removepreparationmessagebuttonpress()
{
    setEnabled(false);
    animate({.alpha = 0, .seconds = 1, .done = [this] { removepreparationmessage(); }});
}

void PaperMessage::removepreparationmessage()
{
    stopAnimation();
    canvas().setModal(this, false);
    setAlpha(0);
    hide();
    messagetoshow->setText({});
}

} // namespace mp
