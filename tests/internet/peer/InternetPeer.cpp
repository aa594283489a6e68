// A headless program on one side of an internet session, for the end-to-end test: real Qt
// sockets on 127.0.0.1, the session's own routines, no windows.
//
//   internet_peer host <port file> <calls> <seconds>
//       listens on a port the system chooses (written to the port file), accepts every named
//       call, and ends once `calls` callers have closed their connection (exit 0), or at the
//       time limit (exit 2). Prints "named <name>", "accepted" and "closed <n>".
//   internet_peer client <port> <name> <seconds>
//       joins, waits to be accepted, disconnects through the main window's command and ends
//       (exit 0), or ends at the time limit (exit 2). Prints "accepted" and "disconnected".
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/GameState.h"
#include "internet/InternetSession.h"
#include "league/ProgramSettings.h"
#include "program/ProgramState.h"
#include "platform/Services.h"
#include "platform/qt/QtSockets.h"

using namespace gv;

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

int RunHost(QCoreApplication& app, const std::string& portFile, int calls) {
  InternetSession.ListenAddress = "127.0.0.1";
  InternetSession.ListenPort = 0;
  int closed = 0;
  InternetSession.RefreshHostWindow = [] {
    if (!InternetSession.Host.AcceptEnabled) return;
    QTimer::singleShot(0, [] {
      if (!InternetSession.Host.AcceptEnabled) return;
      Say("named " + InternetSession.InternetOpponentName);
      HostAccept();
      if (Game.InternetHostActive == "Y") Say("accepted");
    });
  };
  ShowHostWindow();
  PeerSocket* sock = InternetSession.ServerSock.get();
  if (sock == nullptr || !sock->Listening()) return 3;
  sock->Closed = [&] {
    HostSocketClosed();
    ++closed;
    Say("closed " + std::to_string(closed));
    if (closed >= calls) QTimer::singleShot(0, [&app] { app.exit(0); });
  };
  {
    std::ofstream out(portFile + ".part");
    out << sock->LocalPort() << "\n";
  }
  std::rename((portFile + ".part").c_str(), portFile.c_str());
  return app.exec();
}

int RunClient(QCoreApplication& app, int port, const std::string& name) {
  ProgramSettings.InternetScreenName = name;
  InternetSession.CallPort = port;
  InternetSession.Client.MyScreenText = name;
  InternetSession.Client.IPText = "127.0.0.1";
  ClientConnect();
  auto* poll = new QTimer(&app);
  QObject::connect(poll, &QTimer::timeout, [&app, poll] {
    if (Game.InternetClientActive != "Y") return;
    poll->stop();
    Say("accepted");
    // The main window's disconnect asks first; the headless answer is Yes.
    InternetDisconnectCommand();
    Say(Game.InternetClientActive == "N" ? "disconnected" : "still connected");
    // Let the close reach the host before the program goes.
    QTimer::singleShot(200, [&app] { app.exit(0); });
  });
  poll->start(20);
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 5) return 64;
  const std::string mode = argv[1];
  const int seconds = std::atoi(argv[argc - 1]);
  ResetProgramState();
  UseHeadlessServices();
  Services().peer = std::make_shared<QtPeerService>();
  QTimer::singleShot(seconds * 1000, [&app] {
    Say("time limit");
    app.exit(2);
  });
  int code = 64;
  if (mode == "host") code = RunHost(app, argv[2], std::atoi(argv[3]));
  if (mode == "client") code = RunClient(app, std::atoi(argv[2]), argv[3]);
  // Sockets go before the application object.
  ResetProgramState();
  UseHeadlessServices();
  return code;
}
