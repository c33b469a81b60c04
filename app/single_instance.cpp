#include "app/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "settings/utf8_path.h"

namespace lunacron {
namespace {

constexpr int kHashDigits = 16;
constexpr int kWaitMs = 2000;
// What a later start sends, and the running clock answers.
constexpr char kComeForward[] = "come forward\n";
constexpr char kComing[] = "ok\n";

// The address of a socket file; false when the path is too long for one.
bool AddressOf(const QString& path, sockaddr_un& address) {
  const QByteArray name = QFile::encodeName(path);
  address = {};
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

bool WriteAll(int socket, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The lock of the file at path, held until the descriptor returned is closed or the process
// ends; -1 when another holds it for longer than the given time, or there is no such file.
// The file stays: only its lock counts.
int Lock(const QString& path, int waitMs) {
  const int file = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return -1;
  constexpr int kStepMs = 5;
  for (int waited = 0; flock(file, LOCK_EX | LOCK_NB) != 0; waited += kStepMs) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= waitMs) {
      close(file);
      return -1;
    }
    usleep(kStepMs * 1000);
  }
  return file;
}

std::string CanonicalPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(PathFromUtf8(path), error);
  return error ? path : Utf8FromPath(canonical);
}

}  // namespace

QString InstanceSocketName(std::string_view canonicalIniPath) {
  const QByteArray hash = QCryptographicHash::hash(
      QByteArray(canonicalIniPath.data(), static_cast<qsizetype>(canonicalIniPath.size())),
      QCryptographicHash::Sha256);
  return QStringLiteral("lunacron-%1.socket").arg(QString::fromLatin1(hash.toHex().left(kHashDigits)));
}

SingleInstance::SingleInstance(const std::string& iniPath)
    : socketPath_(iniPath.empty() ? QString()
                                  : QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                                        .filePath(InstanceSocketName(CanonicalPath(iniPath)))) {}

SingleInstance::~SingleInstance() {
  for (auto& [socket, caller] : callers_) {
    delete caller.notifier;
    close(socket);
  }
  delete listener_;
  if (listening_ >= 0) {
    close(listening_);
    QFile::remove(socketPath_);
  }
}

bool SingleInstance::HandOverOrListen(std::function<void()> comeForward) {
  if (socketPath_.isEmpty()) return false;
  // Two starts at the same moment: the lock lets one of them listen before the other looks.
  // The system lets go of it when its holder ends, however it ends.
  const int lock = Lock(socketPath_ + QStringLiteral(".lock"), kWaitMs);
  if (AskRunningToComeForward()) {
    if (lock >= 0) close(lock);
    return true;
  }
  comeForward_ = std::move(comeForward);
  if (Listen()) {
    listener_ = new QSocketNotifier(listening_, QSocketNotifier::Read);
    QObject::connect(listener_, &QSocketNotifier::activated, listener_, [this] { Accept(); });
  }
  if (lock >= 0) close(lock);
  return false;
}

bool SingleInstance::AskRunningToComeForward() {
  sockaddr_un address;
  if (!AddressOf(socketPath_, address)) return false;
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return false;
  }
  // Connected, a clock is there, even one too busy to answer in time.
  if (WriteAll(socket, kComeForward)) {
    pollfd answer{socket, POLLIN, 0};
    char byte;
    while (poll(&answer, 1, kWaitMs) > 0 && recv(socket, &byte, 1, 0) == 1 && byte != '\n') {
    }
  }
  close(socket);
  return true;
}

bool SingleInstance::Listen() {
  sockaddr_un address;
  if (!AddressOf(socketPath_, address)) return false;
  listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (listening_ < 0) return false;
  // A socket left behind by a clock that was killed answers nobody: replace it.
  unlink(address.sun_path);
  if (bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || listen(listening_, SOMAXCONN) != 0) {
    close(listening_);
    listening_ = -1;
    return false;
  }
  return true;
}

void SingleInstance::Accept() {
  for (;;) {
    const int socket = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (socket < 0) return;
    auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
    callers_[socket] = {notifier, {}};
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, socket] { Read(socket); });
  }
}

void SingleInstance::Read(int socket) {
  const auto it = callers_.find(socket);
  if (it == callers_.end()) return;
  Caller& caller = it->second;
  char bytes[64];
  const ssize_t got = recv(socket, bytes, sizeof bytes, 0);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (got <= 0) return Hang(socket);
  caller.line.append(bytes, static_cast<std::size_t>(got));
  const std::size_t end = caller.line.find('\n');
  if (end == std::string::npos && caller.line.size() < sizeof kComeForward) return;
  const bool comeForward = caller.line.substr(0, end + 1) == kComeForward;
  if (comeForward) WriteAll(socket, kComing);
  Hang(socket);
  if (comeForward && comeForward_) comeForward_();
}

void SingleInstance::Hang(int socket) {
  const auto it = callers_.find(socket);
  if (it == callers_.end()) return;
  // Inside its own signal: the notifier goes once the signal is done.
  it->second.notifier->setEnabled(false);
  it->second.notifier->deleteLater();
  close(socket);
  callers_.erase(it);
}

}  // namespace lunacron
