int " x;
