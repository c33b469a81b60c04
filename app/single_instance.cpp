#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <filesystem>

#include "settings/utf8_path.h"

namespace lunacron {
namespace {

constexpr int kHashDigits = 16;
constexpr int kWaitMs = 2000;
// What a later start sends, and the running clock answers.
constexpr char kComeForward[] = "come forward\n";
constexpr char kComing[] = "ok\n";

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
                                        .filePath(InstanceSocketName(CanonicalPath(iniPath)))),
      lock_(socketPath_.isEmpty() ? QString() : socketPath_ + QStringLiteral(".lock")) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
}

SingleInstance::~SingleInstance() { server_.close(); }

bool SingleInstance::HandOverOrListen(std::function<void()> comeForward) {
  if (socketPath_.isEmpty()) return false;
  // Two starts at the same moment: the lock lets one of them listen before the other looks.
  lock_.setStaleLockTime(0);
  const bool locked = lock_.tryLock(kWaitMs);
  if (AskRunningToComeForward()) return true;
  comeForward_ = std::move(comeForward);
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) return;
        if (socket->readLine() == kComeForward) {
          socket->write(kComing);
          socket->flush();
          if (comeForward_) comeForward_();
        }
        socket->disconnectFromServer();
      });
    }
  });
  // A socket left behind by a clock that was killed answers nobody: replace it.
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  if (locked) lock_.unlock();
  return false;
}

bool SingleInstance::AskRunningToComeForward() {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  // Connected, a clock is there, even one too busy to answer in time.
  socket.write(kComeForward);
  if (socket.waitForBytesWritten(kWaitMs)) {
    while (!socket.canReadLine() && socket.waitForReadyRead(kWaitMs)) {
    }
  }
  return true;
}

}  // namespace lunacron
