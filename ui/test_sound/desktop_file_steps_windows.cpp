// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// The Windows shell's ways of taking a file. Each call into the shell runs on a worker of its
// own (ShellCall): the shell may start the application, load its extensions or show a dialog
// before it answers, and the windows must go on answering meanwhile.

#include "ui/test_sound/desktop_file_steps.h"

#include <QDir>
#include <QMetaObject>
#include <QThread>  // ShellCall: one blocking shell call a worker, sharing nothing (see there)

#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace sonavista::ui {

namespace {

QString ErrorText(DWORD error) { return qt_error_string(static_cast<int>(error)); }

// The shell's objects want a single-threaded apartment on the thread that calls them.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment()
    {
        if (initialised_)
            ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

// The one thread of the windows' code besides the user-interface thread, and why it exists:
// one blocking call into the shell (ShellExecuteExW, SHOpenFolderAndSelectItems or
// SHOpenWithDialog) on a worker of its own. The call blocks until the shell answers,
// which may take as long as starting the application or a dialog, and the windows must go on
// answering meanwhile. The worker owns its call, shares nothing with the windows and posts its
// failure text (empty for success) back as the argument of a queued signal.
class ShellCall : public QThread {
    Q_OBJECT

public:
    explicit ShellCall(std::function<QString()> call) : call_(std::move(call)) {}

signals:
    void answered(const QString& failure);

protected:
    void run() override
    {
        const ComApartment apartment;
        emit answered(call_());
    }

private:
    std::function<QString()> call_;
};

// Runs `call` on a worker and hands its failure text to `answer` on the user-interface thread,
// unless `context` has gone by then.
void RunInShell(std::function<QString()> call, QObject* context, DesktopFileSteps::Answer answer)
{
    auto* worker = new ShellCall(std::move(call));
    QObject::connect(worker, &ShellCall::answered, context, std::move(answer), Qt::QueuedConnection);
    // The worker goes once its one call has answered; one still asking the shell when the
    // program ends is left to finish.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

class ShellSteps final : public DesktopFileSteps {
public:
    void openWithApplication(const QString& filePath, QObject* context, Answer answer) override
    {
        const std::wstring path = QDir::toNativeSeparators(filePath).toStdWString();
        RunInShell(
            [path] {
                SHELLEXECUTEINFOW request{};
                request.cbSize = sizeof request;
                // The program says itself what went wrong; the shell shows no box of its own.
                request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
                request.lpVerb = L"open";
                request.lpFile = path.c_str();
                request.nShow = SW_SHOWNORMAL;
                if (::ShellExecuteExW(&request))
                    return QString();
                const DWORD error = ::GetLastError();
                if (error == ERROR_NO_ASSOCIATION)
                    return QStringLiteral("no application is associated with the file's type");
                return QStringLiteral("the shell refused to open it: %1").arg(ErrorText(error));
            },
            context, std::move(answer));
    }

    void showInFileManager(const QString& filePath, QObject* context, Answer answer) override
    {
        const std::wstring path = QDir::toNativeSeparators(filePath).toStdWString();
        RunInShell(
            [path] {
                PIDLIST_ABSOLUTE item = ::ILCreateFromPathW(path.c_str());
                if (item == nullptr)
                    return QStringLiteral("Explorer does not know the file");
                const HRESULT shown = ::SHOpenFolderAndSelectItems(item, 0, nullptr, 0);
                ::ILFree(item);
                return SUCCEEDED(shown) ? QString()
                                        : QStringLiteral("Explorer: %1").arg(ErrorText(static_cast<DWORD>(shown)));
            },
            context, std::move(answer));
    }

    void offerChooser(const QString& filePath, QObject* context, Answer answer) override
    {
        const std::wstring path = QDir::toNativeSeparators(filePath).toStdWString();
        RunInShell(
            [path] {
                OPENASINFO request{};
                request.pcszFile = path.c_str();
                request.oaifInFlags = OAIF_EXEC | OAIF_HIDE_REGISTRATION;
                const HRESULT chosen = ::SHOpenWithDialog(nullptr, &request);
                return SUCCEEDED(chosen) ? QString()
                                         : QStringLiteral("\"Open with\": %1").arg(ErrorText(static_cast<DWORD>(chosen)));
            },
            context, std::move(answer));
    }
};

}  // namespace

// The shell says itself whether it opened the file: nothing here watches an opener or times it.
std::unique_ptr<DesktopFileSteps> MakeDesktopFileSteps(DesktopFileSteps::Clock, OpenerWatch)
{
    return std::make_unique<ShellSteps>();
}

}  // namespace sonavista::ui

#include "desktop_file_steps_windows.moc"
