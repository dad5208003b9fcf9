/*
 * The literacy screen. LoadChapterItems runs the module's chapter-entries statement on the shared
 * dm->ALLQuery for the chapter chosen in CB1, and lists each row's name beside the sound icon. A
 * click locates the selected entry in that same query, copies its name, content and sound path
 * into globals, and shows the pronunciation popup modally. The click therefore relies on ALLQuery
 * still holding the rows that the list was built from.
 */
#include "szmain.h"

#include "application.h"
#include "chapterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "entrylist.h"
#include "lessonhelp.h"
#include "look.h"
#include "pictures.h"
#include "sendsong.h"
#include "shared.h"

TszmainForm *szmainForm = nullptr;
QString CurCharName;
QString CurCharPinyin;

TszmainForm::TszmainForm() : LearningScreen(literacyModule())
{
    Ui::TszmainForm::setupUi(this);
    lum::applyPixelSizes(this);
    ImageList1 = picture(QStringLiteral("sound"));
    ListView1->setIconSize(QSize(50, 50));
    ListView1->setGridSize(QSize(120, 130));
    ListView1->setSpacing(8);
    connect(ListView1, &CharacterListView::mouseClicked, this, lum::guarded([this] { ListView1Click(); }));
    bindSharedPieces(Panel1, Sb1);
}

LearningScreen *TszmainForm::instance() const { return szmainForm; }
ModalWindow *TszmainForm::createHelp() const { return lum::createWindow(MYHLPForm); }
ModalWindow *TszmainForm::createChapterList() const { return lum::createWindow(ZJFORM); }
ModalWindow *TszmainForm::createEntryList() const { return lum::createWindow(SzsoundForm); }

void TszmainForm::LoadChapters()
{
    fillChapters();
    // The reload goes through the global instance and is skipped while that instance is null.
    if (szmainForm)
        szmainForm->LoadChapterItems();
}

void TszmainForm::LoadChapterItems()
{
    // The BusyCursor puts the arrow cursor back even if the query throws.
    const lum::BusyCursor busy;
    lum::Query &q = *dm->ALLQuery;
    putStatement(q, module().chapterEntries, CB1->currentText());
    ListView1->clear();
    // Items are added one per row in query order, so an item's list row equals its record's
    // position, which the click passes along with the name.
    for (q.first(); !q.eof(); q.next())
        ListView1->addItem(new QListWidgetItem(ImageList1, q.fieldText(module().nameColumn)));
}

void TszmainForm::ListView1Click()
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    // A click on empty space, or a click on an empty list, does nothing.
    if (ListView1->count() == 0 || selected.isEmpty())
        return;
    const LessonModule &m = module();
    locateEntry(selected.first()->text(), ListView1->row(selected.first()));
    const lum::Query &q = *dm->ALLQuery;
    // These fields are read from the query's current record, after locateEntry has had the chance
    // to move it.
    CurCharName = q.fieldText(m.nameColumn);
    CurCharPinyin = QStringLiteral("发音+词组: ") + q.fieldText(m.contentColumn);
    SoundFile = q.fieldText(LessonModule::soundColumn);
    Tsendsongform *popup = lum::createWindow(sendsongform);
    popup->ZILB->setText(CurCharName);
    popup->FYLB->setText(CurCharPinyin);
    // exec() blocks until the popup closes, either after its playback or on a click.
    popup->exec();
}
