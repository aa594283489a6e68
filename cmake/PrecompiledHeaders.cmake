# Precompiled headers for the test build. Half of a test build's compile time went to parsing the
# same standard library, GoogleTest and Qt headers again in every unit; precompiled once per
# target (and once for all the test programs, whose flags agree), each unit loads them instead.
#
# Only with clang, the compiler of the test build, and only there: the optimised build and the
# fuzz harnesses compile without, so a source that forgets one of its own includes still fails
# to build somewhere.
#
# The compiler cache must reuse the sources that use precompiled headers across clones (CI's fresh
# clone among them). CMake's own clang flags name the header by its absolute path behind -Xclang,
# where the cache cannot see it as a path, so every clone hashed different flags. Here the header
# goes through the driver's -include and the precompiled file through -include-pch, which the
# cache makes relative to the source folder. clang records absolute paths inside a precompiled
# header, so each clone makes its own and the cache hashes a folder-free checksum of it instead
# (cmake/CompilerLauncher.sh). The file takes another extension than ".pch" so that the driver,
# given -include of the header while the header is being precompiled, does not load the previous
# build's one in its place.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND GRIDVANE_TESTS AND NOT GRIDVANE_FUZZ)
  set(GRIDVANE_PCH_DEFAULT ON)
else()
  set(GRIDVANE_PCH_DEFAULT OFF)
endif()
option(GRIDVANE_PCH "Precompile the standard library, GoogleTest and Qt headers (clang)" ${GRIDVANE_PCH_DEFAULT})
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(GRIDVANE_PCH OFF)
endif()

if(GRIDVANE_PCH)
  set(CMAKE_PCH_EXTENSION .pchbin)
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE> -include <PCH_HEADER>)
  # No time stamps inside, so the same headers give the same bytes in every clone.
  set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -fno-pch-timestamp
      -Xclang -fmodules-embed-all-files -include <PCH_HEADER> -x c++-header)
endif()

# The standard library headers most sources include (<ostream> comes with the game's code
# table, which nearly every unit reaches).
set(GRIDVANE_PCH_STD
    <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <filesystem>
    <fstream> <functional> <initializer_list> <limits> <map> <memory> <optional> <set> <span>
    <ostream> <sstream> <stdexcept> <string> <string_view> <utility> <vector>)
# The Qt headers most windows include.
set(GRIDVANE_PCH_QT
    <QAbstractButton> <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QComboBox> <QDialog>
    <QEvent> <QFont> <QFontMetrics> <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
    <QLabel> <QLineEdit> <QListWidget> <QMenu> <QMenuBar> <QMouseEvent> <QPainter> <QPalette>
    <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QScreen> <QScrollBar> <QSignalBlocker>
    <QTabBar> <QTabWidget> <QTableWidget> <QTimer> <QVBoxLayout> <QWidget>)

# Precompiles the given headers for target.
function(gridvane_precompile target)
  if(GRIDVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Target uses host's precompiled headers: only where both compile with the same definitions and
# code model (a definition on the host's command line would reach every user's sources).
function(gridvane_precompile_reuse target host)
  if(GRIDVANE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()
