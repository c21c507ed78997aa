// The window libraries' shared headers: those of the rules libraries and Qt Widgets.
#pragma once

#include "CoreHeaders.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
