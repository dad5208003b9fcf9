#include "szmain.h"
#include "ui_szmain.h"

#include "application.h"
#include "characterlist.h"
#include "dataaccess.h"
#include "dm.h"
#include "label3d.h"
#include "lessonhelp.h"
#include "modules.h"
#include "pictures.h"
#include "sendsong.h"
#include "shared.h"
#include "sound.h"
#include "look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QToolButton>

using lum::setPixelFont;

TszmainForm *szmainForm = nullptr;
QString CurCharName;
QString CurCharPinyin;


TszmainForm::TszmainForm() : ui(std::make_unique<Ui::TszmainForm>())
{
    ui->setupUi(this);
    Panel2 = ui->Panel2;
    Panel1 = ui->Panel1;
    Label3D7 = ui->Label3D7;
    HELPSB = ui->HELPSB;
    zjsb = ui->zjsb;
    zsb = ui->zsb;
    UpSb = ui->UpSb;
    DownSb = ui->DownSb;
    CB1 = ui->CB1;
    QuitSb = ui->QuitSb;
    Panel4 = ui->Panel4;
    ListView1 = ui->ListView1;
    Sb1 = ui->Sb1;
    ImageList1 = picture(QStringLiteral("sound"));
    HELPSB->setIcon(picture(QStringLiteral("help")));
    zjsb->setIcon(picture(QStringLiteral("chapters")));
    zsb->setIcon(picture(QStringLiteral("entries")));
    UpSb->setIcon(picture(QStringLiteral("previous")));
    DownSb->setIcon(picture(QStringLiteral("next")));
    QuitSb->setIcon(picture(QStringLiteral("return")));

    setPixelFont(this, 12);
    for (QToolButton *b : {HELPSB, zjsb, zsb, UpSb, DownSb, QuitSb})
        setPixelFont(b, 14);

    setPixelFont(Label3D7, 24, true);
    QPalette title = Label3D7->palette();
    title.setColor(QPalette::WindowText, Qt::blue);
    Label3D7->setPalette(title);
    Label3D7->AssignBevel(bvLowered);
    Label3D7->setTransparent(true);
    Label3D7->setFixedHeight(Label3D7->fontMetrics().height() + 4);
    ui->toolBarLayout->setAlignment(Label3D7, Qt::AlignVCenter);

    setPixelFont(CB1, 14);
    QPalette combo = CB1->palette();
    const QColor yellow(255, 210, 83);
    combo.setColor(QPalette::Button, yellow);
    combo.setColor(QPalette::Base, yellow);
    CB1->setPalette(combo);
    // The drop-down list has the combo's colour too.
    QPalette dropDown = combo;
    dropDown.setColor(QPalette::Window, yellow);
    CB1->view()->setPalette(dropDown);

    setPixelFont(ListView1, 56, true);
    QPalette list = ListView1->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        list.setColor(group, QPalette::Base, Qt::black);
        list.setColor(group, QPalette::Text, Qt::red);
    }
    ListView1->setPalette(list);
    ListView1->setIconSize(QSize(50, 50));
    ListView1->setGridSize(QSize(120, 130));
    ListView1->setSpacing(8);

    connect(ListView1, &CharacterListView::mouseClicked, this, [this] { ListView1Click(); });
    connect(HELPSB, &QToolButton::clicked, this, [this] { HELPSBClick(); });
    connect(zjsb, &QToolButton::clicked, this, [this] { zjsbClick(); });
    connect(zsb, &QToolButton::clicked, this, [this] { zsbClick(); });
    connect(QuitSb, &QToolButton::clicked, this, [this] { QuitSbClick(); });
    bindSharedPieces(CB1, UpSb, DownSb, Sb1);
}

TszmainForm::~TszmainForm()
{
    if (szmainForm == this)
        szmainForm = nullptr;
}

LearningScreen *TszmainForm::instance() const { return szmainForm; }

void TszmainForm::LoadChapters()
{
    CB1->clear();
    lum::Query &q = *dm->ALLQuery;
    putStatement(q, literacyModule().chaptersByNumber);
    QStringList chapters;
    for (q.first(); !q.eof(); q.next())
        chapters << q.fieldText(LessonModule::chapterNameColumn);
    CB1->addItems(chapters);
    CB1->setCurrentIndex(chapters.isEmpty() ? -1 : 0);
    if (szmainForm)
        szmainForm->LoadChapterItems();
}

void TszmainForm::LoadChapterItems()
{
    lum::setScreenCursor(Qt::WaitCursor);
    lum::Query &q = *dm->ALLQuery;
    putStatement(q, literacyModule().chapterEntries, CB1->currentText());
    ListView1->clear();
    const QString nameColumn = literacyModule().nameColumn;
    for (q.first(); !q.eof(); q.next())
        ListView1->addItem(new QListWidgetItem(ImageList1, q.fieldText(nameColumn)));
    lum::setScreenCursor(Qt::ArrowCursor);
}

void TszmainForm::ListView1Click()
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    if (ListView1->count() == 0 || selected.isEmpty())
        return;
    const LessonModule &m = literacyModule();
    lum::Query &q = *dm->ALLQuery;
    q.locate(m.nameColumn, selected.first()->text(), lum::loCaseInsensitive);
    CurCharName = q.fieldText(m.nameColumn);
    CurCharPinyin = QStringLiteral("发音+词组: ") + q.fieldText(m.contentColumn);
    SoundFile = q.fieldText(LessonModule::soundColumn);
    sendsongform = new Tsendsongform;
    sendsongform->ZILB->setText(CurCharName);
    sendsongform->FYLB->setText(CurCharPinyin);
    sendsongform->exec();
}

void TszmainForm::HELPSBClick()
{
    MYHLPForm = new TMYHLPForm;
    MYHLPForm->exec();
}

// The chapter and character editors open from here once they exist.
void TszmainForm::zjsbClick() {}
void TszmainForm::zsbClick() {}

void TszmainForm::QuitSbClick()
{
    lum::stopSound();
    close();
}
