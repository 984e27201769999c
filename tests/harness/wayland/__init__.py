"""The Wayland tests' own harness: the compositor, its input tools and its screenshots."""
