"""A static server on 127.0.0.1 and headless Chromium through WebDriver, for the web build's tests."""
