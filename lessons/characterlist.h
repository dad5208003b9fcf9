#pragma once
#include <QListWidget>

// The characters as large captions with a picture, in icon view. A click anywhere in the list is
// reported; a click on the free area clears the selection first, as the list of the platform
// does. Taking the focus never makes an item current by itself.
class CharacterListView : public QListWidget {
    Q_OBJECT
public:
    explicit CharacterListView(QWidget *parent = nullptr);

signals:
    void mouseClicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
