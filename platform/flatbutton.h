#pragma once
#include <QAbstractButton>
#include <QColor>

// A flat button with a face colour, a colour while it has the focus or the pointer, and
// optional down, border, highlight and shadow colours; an invalid colour (clNone) draws nothing.
//
// A state colour that is clNone leaves the face as it would be without that state. The caption
// is centred, in the button's font and its palette's ButtonText colour (greyed when disabled).
// Like a speed button it takes no focus unless its focus policy is changed.
class TFlatSpeedButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QColor ColorFocused READ ColorFocused WRITE setColorFocused)
    Q_PROPERTY(QColor ColorDown READ ColorDown WRITE setColorDown)
    Q_PROPERTY(QColor ColorBorder READ ColorBorder WRITE setColorBorder)
    Q_PROPERTY(QColor ColorHighLight READ ColorHighLight WRITE setColorHighLight)
    Q_PROPERTY(QColor ColorShadow READ ColorShadow WRITE setColorShadow)
public:
    explicit TFlatSpeedButton(QWidget *parent = nullptr);

    QColor Color() const { return m_color; }
    QColor ColorFocused() const { return m_focused; }
    QColor ColorDown() const { return m_down; }
    QColor ColorBorder() const { return m_border; }
    QColor ColorHighLight() const { return m_highLight; }
    QColor ColorShadow() const { return m_shadow; }
    void setColor(const QColor &c);
    void setColorFocused(const QColor &c);
    void setColorDown(const QColor &c);
    void setColorBorder(const QColor &c);
    void setColorHighLight(const QColor &c);
    void setColorShadow(const QColor &c);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void assign(QColor &field, const QColor &c);

    QColor m_color;
    QColor m_focused;
    QColor m_down;
    QColor m_border;
    QColor m_highLight;
    QColor m_shadow;
    bool m_hover = false;
};
