#pragma once
#include <QColor>
#include <QLabel>

enum TLabel3DBevel : quint8 { bvNone = 0, bvLowered = 1, bvRaised = 2, bvShadow = 3 };

// A label that draws its caption up to three times, shifted and in a highlight and a shadow
// colour, so that it looks engraved, embossed or shadowed.
//
// The caption is drawn as plain text, from the top, broken at word boundaries, aligned left,
// right or centred as the label's horizontal alignment says. Its colour is the palette's
// WindowText (set it through the palette; a style sheet `color:` works too). With ShowAccelChar
// on, "&x" underlines x and "&&" draws one "&". Unless Transparent, the client area is first
// filled with the palette's Window colour.
class TLabel3D : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor HighLightColor READ HighLightColor WRITE AssignHighLightColor)
    Q_PROPERTY(QColor ShadowColor READ ShadowColor WRITE AssignShadowColor)
    Q_PROPERTY(int Bevel READ BevelInt WRITE AssignBevelInt)
    Q_PROPERTY(int ShadowSize READ ShadowSize WRITE AssignShadowSizeInt)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE setShowAccelChar)
public:
    explicit TLabel3D(QWidget *parent = nullptr);

    QColor HighLightColor() const { return m_highLight; }
    QColor ShadowColor() const { return m_shadow; }
    TLabel3DBevel Bevel() const { return m_bevel; }
    quint8 ShadowSize() const { return m_shadowSize; }
    bool Transparent() const { return m_transparent; }
    bool ShowAccelChar() const { return m_showAccelChar; }

    void AssignHighLightColor(const QColor &c);
    void AssignShadowColor(const QColor &c);
    void AssignBevel(TLabel3DBevel b);
    void AssignShadowSize(quint8 s);
    void setTransparent(bool on);
    void setShowAccelChar(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int BevelInt() const { return m_bevel; }
    void AssignBevelInt(int b) { AssignBevel(static_cast<TLabel3DBevel>(b)); }
    void AssignShadowSizeInt(int s) { AssignShadowSize(static_cast<quint8>(s)); }
    void DrawText3D(QPainter &p, const QRect &r, int flags);
    void Draw3D(QPainter &p, const QRect &r, int flags, const QColor &first, const QColor &second);
    void drawLayer(QPainter &p, const QRect &r, int flags, const QColor &colour);
    QColor fontColour() const;

    QColor m_highLight;
    QColor m_shadow;
    TLabel3DBevel m_bevel = bvRaised;
    quint8 m_shadowSize = 1;
    bool m_transparent = true;
    bool m_showAccelChar = true;
};
