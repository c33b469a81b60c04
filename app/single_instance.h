#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class QSocketNotifier;

namespace lunacron {

// The local socket's file name for a settings file: "lunacron-" and 16 hexadecimal digits of
// the SHA-256 of its canonical path, then ".socket".
QString InstanceSocketName(std::string_view canonicalIniPath);

// One clock per settings file. The first start listens on a local socket in the runtime folder
// ($XDG_RUNTIME_DIR) named after its settings file; a later start with the same settings file
// finds it there, asks it to come forward and ends. Copies with settings files of their own
// (two portable folders) never meet. Plain Unix-domain sockets: Qt's network library would
// double the libraries the clock loads at start.
class SingleInstance {
 public:
  // An empty iniPath (no settings file) makes an instance that is always alone.
  explicit SingleInstance(const std::string& iniPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when a clock of the same settings file runs and has been asked to come forward. Else
  // the instance listens from now on and calls comeForward at every later start; a socket that
  // cannot be made leaves the clock running alone.
  bool HandOverOrListen(std::function<void()> comeForward);

  QString SocketPath() const { return socketPath_; }

 private:
  bool AskRunningToComeForward();
  bool Listen();
  void Accept();
  void Read(int caller);
  void Hang(int caller);

  QString socketPath_;
  int listening_ = -1;
  QSocketNotifier* listener_ = nullptr;
  struct Caller {
    QSocketNotifier* notifier;
    std::string line;
  };
  std::map<int, Caller> callers_;  // by socket
  std::function<void()> comeForward_;
};

}  // namespace lunacron
