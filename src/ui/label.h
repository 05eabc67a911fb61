#pragma once

#include "ui/item.h"

namespace mp::ui {

// Plain text, never markup, so it may show whatever the server sends.
class Label : public Item
{
public:
    Label(Item* parent, const QString& name, const QRectF& area, QString text = {},
          theme::TextStyle style = theme::body, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    QString text() const override { return words; }
    void setText(QString text);
    void setStyle(theme::TextStyle newStyle);

private:
    void draw(QPainter& painter) override;

    QString words;
    theme::TextStyle style;
    Qt::Alignment alignment;
};

// A rounded card, which keeps clicks from what lies under it.
class Panel : public Item
{
public:
    Panel(Item* parent, const QString& name, const QRectF& area, Ink fill = Ink::Paper, Ink edge = Ink::Rule);

    // For a dialog, which floats over a screen.
    bool shadowed = false;

protected:
    void draw(QPainter& painter) override;

private:
    Ink fill;
    Ink edge;
};

} // namespace mp::ui
