/*
 * The reading screen of the poem and English lessons: a chapter combo, a tree of the chosen
 * chapter's entry names, a memo for the selected entry's content, step buttons and a play button.
 * LoadChapterItems fills the tree from the chapter named in CB1 through dm's ALLQuery. Showing a
 * node makes its row current in ALLQuery with locateEntry and reads its content or recording path
 * from that row. A missing recording makes a note blink, driven by Timer4. The two subclasses bind
 * their module, their global and the windows their top bar opens.
 */
#include "readingscreen.h"

#include "application.h"
#include "chapterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "entrylist.h"
#include "lessonhelp.h"
#include "look.h"
#include "messagebox.h"
#include "pictures.h"
#include "shared.h"
#include "sound.h"

#include <QFileInfo>
#include <QTimer>

TxsmainForm *xsmainForm = nullptr;
TXYYMAINForm *XYYMAINForm = nullptr;

namespace {
constexpr int designWidth = 800;
// Each Timer4 tick toggles the note; after seven ticks of 400 ms, about 2.8 s, it is hidden and
// the timer stops.
constexpr int blinkTurns = 7;
} // namespace

ReadingScreen::ReadingScreen(const LessonModule &module) : LearningScreen(module)
{
    Ui::ReadingScreen::setupUi(this);
    lum::applyPixelSizes(this);
    const LessonModule::Screen &s = module.screen;
    setWindowTitle(s.caption);
    // Example: the poem screen opens at 800x578.
    resize(designWidth, s.designHeight);
    Panel3->setFixedWidth(s.entryColumnWidth);
    XYSSB->setText(s.nextButton);
    SYSSB->setText(s.previousButton);
    Tree1->setToolTip(s.treeHint);
    ldshow->hide();
    ImageList1 = picture(QStringLiteral("sound"));
    // The top bar reads this flag to stop any sound before it opens a window.
    m_stopSoundBeforeOpening = true;

    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(400);
    connect(Timer4, &QTimer::timeout, this, lum::guarded([this] { Timer4Timer(); }));

    connect(Tree1, &EntryTree::mouseClicked, this, lum::guarded([this] { Tree1Click(); }));
    connect(Tree1, &EntryTree::mouseDoubleClicked, this, lum::guarded([this] { LDSBClick(); }));
    // The key is looked at before the tree moves its selection; errors are reported here, inside
    // the tree's own key handling.
    connect(Tree1, &EntryTree::keyDown, this, [this](int key) { lum::reportingErrors([&] { Tree1KeyDown(key); }); });
    lum::connectClicks(this, {
        {XYSSB, &ReadingScreen::XYSSBClick},
        {SYSSB, &ReadingScreen::SYSSBClick},
        {LDSB, &ReadingScreen::LDSBClick},
    });
    // Last, because Panel1 and Sb1 exist only after setupUi and the status it shows needs the rest
    // of the form built.
    bindSharedPieces(Panel1, Sb1);
}

void ReadingScreen::LoadChapters()
{
    // Stops the recording of the chapter shown before.
    lum::stopSound();
    fillChapters();
    // The load goes through the global; while the global is null only the combo is refilled.
    if (LearningScreen *screen = instance())
        screen->LoadChapterItems();
}

void ReadingScreen::LoadChapterItems()
{
    const lum::BusyCursor busy;
    lum::Query &q = *dm->ALLQuery;
    // CB1's text is bound as zzj; an empty combo binds an empty chapter name.
    putStatement(q, module().chapterEntries, CB1->currentText());
    Tree1->clear();
    // A chapter without entries leaves the text of the entry shown before.
    if (q.isEmpty())
        return;
    QList<QTreeWidgetItem *> nodes;
    for (q.first(); !q.eof(); q.next()) {
        auto *node = new QTreeWidgetItem(QStringList{q.fieldText(module().nameColumn)});
        node->setIcon(0, ImageList1);
        nodes << node;
    }
    Tree1->addTopLevelItems(nodes);
    // Cleared only here, after the early return, so an empty chapter keeps the previous text.
    me1->clear();
    Tree1->takeFocus();
    // Shows the tree's selected node, if it has one.
    Tree1Click();
}

void ReadingScreen::showNode(QTreeWidgetItem *node)
{
    // The top-level index serves locateEntry when the name cannot tell rows apart.
    ShowEntry(node->text(0), Tree1->indexOfTopLevelItem(node));
}

void ReadingScreen::Tree1Click()
{
    if (QTreeWidgetItem *node = Tree1->selectedNode())
        showNode(node);
}

void ReadingScreen::ShowEntry(const QString &name, int position)
{
    // Nothing to show with an empty tree or no selection.
    if (Tree1->topLevelItemCount() == 0 || !Tree1->selectedNode())
        return;
    locateEntry(name, position);
    // The content is read from the row locateEntry just made current.
    me1->setPlainText(dm->ALLQuery->fieldValue(module().contentColumn).toString());
    lum::stopSound();
}

bool ReadingScreen::warnIfNothingSelected()
{
    if (Tree1->selectedNode())
        return false;
    lum::messageBox(this, module().screen.noEntrySelected, LessonModule::warningCaption, lum::MB_OK | lum::MB_ICONWARNING);
    return true;
}

void ReadingScreen::LDSBClick()
{
    if (warnIfNothingSelected())
        return;
    QTreeWidgetItem *node = Tree1->selectedNode();
    locateEntry(node->text(0), Tree1->indexOfTopLevelItem(node));
    // The path comes from the sound column of the located row.
    SoundFile = dm->ALLQuery->fieldText(LessonModule::soundColumn);
    // Only a path naming an existing file is played; an empty or missing path shows the blinking
    // note.
    if (QFileInfo(SoundFile).isFile())
        lum::playSound(SoundFile);
    else
        ShowNoSoundNote();
}

void ReadingScreen::ShowNoSoundNote()
{
    NoSoundBlinkCount = 0;
    ldshow->setVisible(true);
    // A blink under way keeps its rhythm; only its count starts again.
    if (!Timer4->isActive())
        Timer4->start();
}

void ReadingScreen::Timer4Timer()
{
    ldshow->setVisible(!ldshow->isVisible());
    ++NoSoundBlinkCount;
    if (NoSoundBlinkCount >= blinkTurns) {
        ldshow->setVisible(false);
        Timer4->stop();
    }
}

void ReadingScreen::step(int delta)
{
    if (warnIfNothingSelected())
        return;
    // Example: the selected index 3 with delta -1 gives 2; beyond either end nothing happens,
    // without wrapping round.
    const int next = Tree1->indexOfTopLevelItem(Tree1->selectedNode()) + delta;
    if (next < 0 || next >= Tree1->topLevelItemCount())
        return;
    // Moving the selection too keeps later steps and the warning in step with the shown entry.
    Tree1->setCurrentItem(Tree1->topLevelItem(next));
    showNode(Tree1->topLevelItem(next));
}

void ReadingScreen::XYSSBClick() { step(+1); }

void ReadingScreen::SYSSBClick() { step(-1); }

void ReadingScreen::Tree1KeyDown(int key)
{
    QTreeWidgetItem *node = Tree1->selectedNode();
    if (!node || (key != Qt::Key_Up && key != Qt::Key_Down))
        return;
    // The key arrives before the tree moves, so the neighbour shown is the node the tree is about
    // to select; at the top or bottom nothing new is shown.
    const int neighbour = Tree1->indexOfTopLevelItem(node) + (key == Qt::Key_Up ? -1 : +1);
    if (neighbour >= 0 && neighbour < Tree1->topLevelItemCount())
        showNode(Tree1->topLevelItem(neighbour));
}

TxsmainForm::TxsmainForm() : ReadingScreen(poemsModule()) { setObjectName(QStringLiteral("xsmainForm")); }
// Returns the global, null until it is assigned.
LearningScreen *TxsmainForm::instance() const { return xsmainForm; }
ModalWindow *TxsmainForm::createHelp() const { return lum::createWindow(xsMYHLPForm); }
ModalWindow *TxsmainForm::createChapterList() const { return lum::createWindow(XSZJForm); }
ModalWindow *TxsmainForm::createEntryList() const { return lum::createWindow(xssoundForm); }

TXYYMAINForm::TXYYMAINForm() : ReadingScreen(englishModule()) { setObjectName(QStringLiteral("XYYMAINForm")); }
LearningScreen *TXYYMAINForm::instance() const { return XYYMAINForm; }
ModalWindow *TXYYMAINForm::createHelp() const { return lum::createWindow(xyyMYHLPForm); }
ModalWindow *TXYYMAINForm::createChapterList() const { return lum::createWindow(XyyZJForm); }
ModalWindow *TXYYMAINForm::createEntryList() const { return lum::createWindow(xyysoundForm); }
