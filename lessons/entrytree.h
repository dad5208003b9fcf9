#pragma once
#include <QTreeWidget>

// The entries of a reading lesson as top-level nodes. A click and a double click anywhere in the
// tree are reported, and so is every key before the tree handles it itself. A click on the free
// area below the nodes, or with another button than the left, leaves the selection alone.
class EntryTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit EntryTree(QWidget *parent = nullptr);

    QTreeWidgetItem *selectedNode() const;
    // The focus, and the first node selected when none is, as the platform's tree does on focus.
    void takeFocus();

signals:
    void mouseClicked();
    void mouseDoubleClicked();
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
