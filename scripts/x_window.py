#!/usr/bin/env python3
"""What the window test asks of the X server directly, through Xlib.

Usage: x_window.py close WINDOW   closes it as a window manager's close button does, with WM_DELETE_WINDOW
       x_window.py lit WINDOW     prints how many of 81 points spread over it are not nearly black
"""
import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XGetPixel.restype = ctypes.c_ulong
x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]

CLIENT_MESSAGE = 33
Z_PIXMAP = 2


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_long * 32)]


def close(display, window):
    event = Event()
    event.message.type = CLIENT_MESSAGE
    event.message.window = window
    event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XFlush(display)


def lit(display, window):
    size = Attributes()
    x.XGetWindowAttributes(display, window, ctypes.byref(size))
    image = x.XGetImage(display, window, 0, 0, size.width, size.height, 0xFFFFFFFF, Z_PIXMAP)
    points = [x.XGetPixel(image, size.width * i // 10, size.height * j // 10) for i in range(1, 10) for j in range(1, 10)]
    print(sum(sum((p >> shift) & 0xFF for shift in (0, 8, 16)) > 60 for p in points))


if __name__ == "__main__":
    command, window = sys.argv[1], int(sys.argv[2])
    display = x.XOpenDisplay(None)
    {"close": close, "lit": lit}[command](display, window)
    x.XCloseDisplay(display)
