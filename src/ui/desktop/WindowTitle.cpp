// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/WindowTitle.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace larkwell::ui {

namespace {

// The event mask the toolkit selected for the window, read once from the server.
std::uint32_t eventMaskOf(xcb_connection_t *connection, xcb_window_t window) {
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, window);
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->your_event_mask : 0;
}

const char *const maskProperty = "larkwellEventMask";

} // namespace

void setChangingWindowTitle(QWidget *window, const QString &title) {
    if (window->windowTitle() == title) {
        return;
    }
    // Other platforms may answer for X as well without a connection to a server.
    const auto *x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || !window->isWindow() ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        window->setWindowTitle(title);
        return;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Read once per native window; a window made afresh reads it again.
    QVariant known = window->property(maskProperty);
    if (!known.isValid() || known.toList().value(0).toULongLong() != id) {
        known = QVariantList{QVariant::fromValue<qulonglong>(id),
                             QVariant::fromValue<uint>(eventMaskOf(connection, id))};
        window->setProperty(maskProperty, known);
    }
    const auto mask = known.toList().value(1).toUInt();
    if ((mask & XCB_EVENT_MASK_PROPERTY_CHANGE) == 0) {
        window->setWindowTitle(title);
        return;
    }
    // The requests reach the server in order: the caption's two property changes in between
    // are not reported back to this program, while every other client hears of them as usual.
    // Held for those few requests, the server lets no other client change the window's
    // properties (its state, say) while this program is not listening.
    const std::uint32_t quiet = mask & ~std::uint32_t{XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_grab_server(connection);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &quiet);
    window->setWindowTitle(title);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

} // namespace larkwell::ui
