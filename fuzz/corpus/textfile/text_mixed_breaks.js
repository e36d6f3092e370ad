first
second
thirdfourth

last