#include "fakes.h"
#include "shellopen.h"

FakeClock::FakeClock(const QDateTime &start) : m_now(start) { lum::setClock(this); }
FakeClock::~FakeClock() { lum::setClock(nullptr); }

RecordingSoundPlayer::RecordingSoundPlayer() { lum::setSoundPlayer(this); }
RecordingSoundPlayer::~RecordingSoundPlayer() { lum::setSoundPlayer(nullptr); }

QStringList RecordingSoundPlayer::names() const
{
    QStringList out;
    for (const Play &p : plays)
        out << p.name;
    return out;
}

MessageBoxRecorder::MessageBoxRecorder()
{
    lum::setMessageBoxHandler([this](QWidget *owner, const QString &text, const QString &caption, unsigned flags) {
        Box box{text, caption, flags, owner != nullptr};
        boxes.append(box);
        if (onShow)
            onShow(box);
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        return (flags & 0xF) == lum::MB_YESNO ? int(lum::IDNO) : int(lum::IDOK);
    });
}
MessageBoxRecorder::~MessageBoxRecorder() { lum::setMessageBoxHandler({}); }

ShellOpenRecorder::ShellOpenRecorder()
{
    lum::setShellOpenHandler([this](const QString &a) { opened << a; });
}
ShellOpenRecorder::~ShellOpenRecorder() { lum::setShellOpenHandler({}); }

OpenFileChooser::OpenFileChooser()
{
    lum::setOpenFileHandler([this](QWidget *, const lum::OpenFileRequest &request) {
        requests.append(request);
        return m_choices.isEmpty() ? QString() : m_choices.dequeue();
    });
}
OpenFileChooser::~OpenFileChooser() { lum::setOpenFileHandler({}); }
