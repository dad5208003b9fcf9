#include "setupform.h"

#include "application.h"
#include "datasource.h"
#include "fileattributes.h"
#include "label3d.h"
#include "linklabel.h"
#include "look.h"
#include "maker.h"
#include "messagebox.h"
#include "shellopen.h"

#include <QCloseEvent>
#include <QVBoxLayout>

using lum::messageBox;

TForm1 *Form1 = nullptr;

// The setup tool is a static library for its tests, so its pictures are registered explicitly
// (outside any namespace, as Qt's macro needs).
static bool registerSetupPictures()
{
    Q_INIT_RESOURCE(setuppictures);
    return true;
}

static void initSetupPictures()
{
    static const bool registered = registerSetupPictures();
    (void)registered;
}

namespace {
// Why the chosen path is refused; empty when it is taken.
QString refusalOf(DataFilePath check)
{
    switch (check) {
    case DataFilePath::NotDataFile:
        return QStringLiteral("此文件不是本系统的数据文件，请检查！");
    case DataFilePath::ControlCharacter:
        return QStringLiteral("此文件的路径含有换行等控制字符，无法存入 ODBC 设置！");
    case DataFilePath::TooLong:
        return QStringLiteral("此文件的路径太长，无法存入 ODBC 设置！");
    case DataFilePath::Accepted:
        break;
    }
    return QString();
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    initSetupPictures();
    setupUi(this);
    lum::applyPixelSizes(this);
    // The program's sign, as its desktop entry shows it, on its message boxes too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/setup/icon.svg")));

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    resize(382, 222);
    // Its design position on the screen, asked for explicitly so that the window manager keeps it.
    move(212, 176);

    Label5->setText(QStringLiteral("%1  %2").arg(maker::name, maker::website));
    lum::makeLink(Label5, [this] { Label5MouseMove(); }, [this] { Label5Click(); });

    op1.defaultExtension = QStringLiteral("*.mdb");
    op1.filter = QStringLiteral("*.mdb|*.mdb");

    lum::connectClicks(this, {
        {GoSb, &TForm1::GoSbClick},
        {Closesb, &TForm1::ClosesbClick},
    });

    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Panel1);
    Image1->lower();
    Panel1->installEventFilter(this);
}

TForm1::~TForm1() { FormDestroy(); }

bool TForm1::WriteDataSource(const QString &path) { return writeDataSource(path); }

void TForm1::GoSbClick()
{
    lum::reportingErrors([this] {
        if (messageBox(this, QStringLiteral("是否确定进行设置系统数据文件吗?"), QStringLiteral("请注意"),
                       lum::MB_YESNO | lum::MB_ICONQUESTION)
            == lum::IDNO)
            return;
        const QString path = lum::getOpenFileName(this, op1);
        if (path.isEmpty()) {
            messageBox(this, QStringLiteral("没有选取数据文件！"), QStringLiteral("关于选取数据"), lum::MB_ICONWARNING);
            return;
        }
        op1.fileName = path;
        // Before the check, so a rejected file is changed too; a failure is no concern of the user.
        lum::setFileAttributes(path, lum::FILE_ATTRIBUTE_SYSTEM);
        if (const QString refusal = refusalOf(checkDataFilePath(path)); !refusal.isEmpty()) {
            messageBox(this, refusal, QStringLiteral("关于数据文件"), lum::MB_ICONWARNING);
            return;
        }
        if (WriteDataSource(path))
            messageBox(this, QStringLiteral("数据文件设置成功！"), QStringLiteral("关于选取数据"), lum::MB_ICONWARNING);
        else
            messageBox(this, QStringLiteral("数据源未能写入！请用有权修改系统 ODBC 设置的帐户运行本程序。"),
                       QStringLiteral("关于数据文件"), lum::MB_ICONWARNING);
    });
}

void TForm1::ClosesbClick()
{
    lum::reportingErrors([] {
        lum::minimizeApplication();
        lum::requestTermination();
    });
}

void TForm1::Label5Click() { lum::shellOpen(maker::website); }

void TForm1::Label5MouseMove() { Label5->setCursor(Qt::PointingHandCursor); }

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 && event->type() == QEvent::Resize)
        Image1->setGeometry(Panel1->rect());
    return QWidget::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TForm1::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void TForm1::FormDestroy()
{
    if (Form1 == this)
        Form1 = nullptr;
}
